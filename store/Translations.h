#pragma once

#include <QLocale>
#include <QString>

// Puts the interface language of a stored locale code into effect for the running application:
// "HUN" Hungarian, "DEU" German, "DLL" or any other code the program's own English texts. The
// translations installed by an earlier call are removed first, and Qt's own texts (standard
// buttons) follow the same language where the system has Qt's translations installed.
// Returns false when the language's texts could not be installed (no application object, or the
// translation missing from the build); the English texts then stay in effect.
bool LoadLanguage(const QString& localeCode);

// The locale code of the language the interface speaks now: "HUN" or "DEU" while LoadLanguage
// has their texts installed, otherwise "DLL" (the program's own English texts).
QString LoadedLocaleCode();

// The locale of the language the interface speaks now, for the numbers in its messages:
// Hungarian or German, otherwise the program's own English (a decimal point).
QLocale SpokenLocale();

// The locale code to start with: the stored choice, or, when none is stored, the one of the
// system's language (Hungarian or German when the system speaks it, else the program's own).
QString StartupLocaleCode(const QString& storedCode);
