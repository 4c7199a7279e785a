#pragma once

// The library's application object: the host's own when it has one, otherwise a QApplication that
// the library creates on the first call and keeps until it is unloaded. Without a display the
// library's application runs on Qt's offscreen platform, so that no box or window ever waits for
// a person who is not there.
void ensureApplicationObject();

// Puts the interface language chosen for the host program into effect for this call.
void loadInterfaceLanguage();
