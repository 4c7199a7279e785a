// The library file's own version, written into libParvex.so by the build from the project's
// version (PARVEX_FILE_VERSION comes from CMake); the splash screen reads it back from the file.
#include "platform/FileVersion.h"

PARVEX_FILE_VERSION_RECORD(PARVEX_FILE_VERSION)
