// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, in the usual GNU style: --help, --version, --data-folder DIR,
// --language CODE.

#include <string>

namespace pv {

struct CommandLine {
  bool run = true;          // false: print `message` and end with `exitCode`
  int exitCode = 0;
  bool toStandardError = false;
  std::string message;      // the help, the version, or one line naming what is wrong
  std::string dataFolder;   // --data-folder; empty when not given
  std::string language;     // --language; empty when not given
};

// Read before the application starts, so that --help and --version need no display. The help
// names the settings file of the computer, `systemSettingsPath`.
CommandLine ParseCommandLine(int argc, char** argv, const std::string& systemSettingsPath);

}  // namespace pv
