// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

#include "base/translation.h"

namespace pv {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "C", "POSIX" and "C.UTF-8" name no language.
std::string LanguageOfLocale(const std::string& locale) {
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  return name;
}

std::string ByQt(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

std::string ChooseLanguage(const LanguageFacts& facts) {
  if (!facts.option.empty()) return facts.option;
  if (const std::string fromLocale = LanguageOfLocale(facts.locale); !fromLocale.empty()) return fromLocale;
  if (!facts.fromFile.empty()) return facts.fromFile;
  return "en";
}

std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

bool UseLanguage(const std::string& language, const std::string& mediaFolder) {
  const QLocale locale(QString::fromStdString(language));
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return true;  // the source texts
  // Owned by the application, which they outlive no longer than it lives.
  auto* ours = new QTranslator(QCoreApplication::instance());
  const QString folder = QDir(QString::fromStdString(mediaFolder)).filePath("translations");
  if (!ours->load(locale, "parvendal", "_", folder)) {
    delete ours;
    return false;
  }
  QCoreApplication::installTranslator(ours);
  // Qt's own words (a date box's, a text field's menu), when the desktop has them.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  QLocale::setDefault(locale);
  InstallTranslation(ByQt);
  return true;
}

}  // namespace pv
