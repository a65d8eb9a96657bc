#pragma once
// One language throughout: the texts of the programs, of the class library's errors and of Qt's own
// dialogs in the language of the settings (key "Sprache" of section "Darstellung": "de", the
// default, or "en"), or of the console commands' --lang. The translations are compiled into the
// programs; Qt's own come from its translations folder.

#include <QString>

namespace support {

// The languages there are translations for; the first is the default.
inline constexpr const char* kLanguages[] = {"de", "en"};

// The language the settings file names; the default when it names none or one without translations.
QString LanguageSetting(const QString& settingsPath);
// Whether there are translations into language.
bool IsLanguage(const QString& language);

// Makes language (one of kLanguages) the language of every translated text, replacing the one
// installed before; needs the application object. False when the program's translation is missing;
// an empty language removes them all (the texts as the code words them).
bool InstallTranslations(const QString& language);
// The language InstallTranslations installed last; empty while none is (the texts as the code words
// them).
QString InstalledLanguage();

// A message of the class library, the engine or the command line (English, as the code words it:
// "Line 4: Invalid property value") in the installed language; the message itself when its
// wording is not known or no translation is installed. The pieces a message is made of are
// translated too.
QString TranslateMessage(const QString& message);

} // namespace support
