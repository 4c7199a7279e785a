#pragma once

#include <QIcon>

// The pictures of the settings dialog's buttons, by name: "flag-hu", "flag-en", "flag-de", "ok",
// "cancel", "apply", "printer", "logo". They are drawn by resources/options/PaintOptionsPictures.cpp.
QIcon OptionsPicture(const char* name);
