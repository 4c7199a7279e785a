#pragma once

#include <QString>

// The library's application object: the host's own when it has one, otherwise a QApplication that
// the library creates on the first call and keeps until the process ends. Without a display the
// library's application runs on Qt's offscreen platform, so that no box or window ever waits for
// a person who is not there.
//
// What every call needs first, made once whatever thread calls first: the application object, what
// the library's units set up once, and the interface language for the boxes of a refused call.
void setUpLibrary();

// Why this thread cannot show the library's windows: the host's application object is not a
// widget application, or the windows run on another thread. Empty when it can.
QString whyNoWindowsHere();

// Puts the interface language chosen for the host program into effect for this call.
void loadInterfaceLanguage();
