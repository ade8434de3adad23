// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the teacher's windows: chosen, then its translation loaded from the media
// folder's translations/ (parvendal_<language>.qm) together with Qt's own for its standard
// texts, and put behind the core's translation lookup.

#include <string>

namespace pv {

// Who named the language, first come first served: the --language option, the desktop's
// locale (LC_ALL, then LC_MESSAGES, then LANG), the system
// settings file, else English. A locale of "C" or "POSIX" names no language.
struct LanguageFacts {
  std::string option;    // --language; empty when not given
  std::string locale;    // the first of LC_ALL, LC_MESSAGES, LANG that is set and not empty
  std::string fromFile;  // the system settings file's `language`; empty when it has none
};

// The language code chosen ("de", "en", "de_AT", ...); "en" when nothing names one.
std::string ChooseLanguage(const LanguageFacts& facts);

// The locale the environment gives for messages, as LanguageFacts::locale wants it.
std::string LocaleFromEnvironment();

// Loads the translation of `language` and installs it for the windows and the core (English
// needs none). False, with nothing changed, when the program has no translation for it: the
// windows stay English. Call once, after the application object is made.
bool UseLanguage(const std::string& language, const std::string& mediaFolder);

}  // namespace pv
