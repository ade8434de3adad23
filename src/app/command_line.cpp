// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QStringList>

#include "frontend/model/main_menu.h"

namespace pv {

namespace {

constexpr const char* kProgram = "parvendal";
constexpr int kUsageError = 2;

}  // namespace

CommandLine ParseCommandLine(int argc, char** argv, const std::string& systemSettingsPath) {
  QCommandLineParser parser;
  const QString settingsFile = QString::fromStdString(systemSettingsPath);
  parser.setApplicationDescription(
      "Teaches students to work a computer with two switches:\n"
      "the Step switch (space bar) and the Select switch (Enter).\n\n"
      "Each setting is taken from the first of these that sets it: the command line, the\n"
      "environment, the settings file of this computer (" + settingsFile + "),\n"
      "the program's default.");
  const QCommandLineOption help({"h", "help"}, "Show this help and end.");
  const QCommandLineOption version({"v", "version"}, "Show the version and end.");
  const QCommandLineOption dataFolder(
      "data-folder", "Keep the students' files in <folder> (for example a school's shared folder). Without "
                     "this option, the folder in the environment variable PARVENDAL_DATA; without that, the "
                     "'folder' of the section [data] in " + settingsFile + "; without that, the default data "
                     "folder, $XDG_DATA_HOME/parvendal or ~/.local/share/parvendal.",
      "folder");
  const QCommandLineOption language(
      "language", "Show the teacher's windows in <code>, a language code such as de or en. Without this "
                  "option, the language of the desktop (LC_ALL, LC_MESSAGES, LANG); without one, the "
                  "'language' of the section [windows] in " + settingsFile + "; without that, English. "
                  "The spoken sentences stay English.",
      "code");
  parser.addOptions({help, version, dataFolder, language});

  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  CommandLine line;
  auto usageError = [&](const QString& what) {
    line.run = false;
    line.exitCode = kUsageError;
    line.toStandardError = true;
    line.message = QString("%1: %2 Try '%1 --help'.\n").arg(kProgram, what).toStdString();
    return line;
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
  }
  if (parser.isSet(help)) {
    line.run = false;
    // Without an application object the parser cannot know the program's name.
    line.message = parser.helpText().replace("<executable_name>", kProgram).toStdString();
    return line;
  }
  if (parser.isSet(version)) {
    line.run = false;
    line.message = std::string(kProgram) + " " + PARVENDAL_VERSION + "\n" + kCopyrightNotice + "\n" + kLicenceNotice + "\n";
    return line;
  }
  if (parser.isSet(dataFolder)) {
    line.dataFolder = parser.value(dataFolder).toStdString();
    if (line.dataFolder.empty()) return usageError("The option '--data-folder' needs a folder.");
  }
  if (parser.isSet(language)) {
    line.language = parser.value(language).toStdString();
    if (line.language.empty()) return usageError("The option '--language' needs a language code.");
  }
  return line;
}

}  // namespace pv
