// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two folders. The media folder holds the pictures, sounds, music and guide
// and is only read; the data folder holds the students' files. A folder beside the
// executable that holds the default student's settings and can be written to (the build's
// program folder, a copy on a USB stick) is both, as it always was. An installed program
// reads its media from <prefix>/share/parvendal and keeps the students' files in
// $XDG_DATA_HOME/parvendal. A data folder chosen by the teacher (a school's shared folder)
// takes the place of the default one: the option --data-folder first, then the environment
// variable PARVENDAL_DATA, then the settings file of the computer.

#include <optional>
#include <string>

#include "students/system_settings.h"

namespace pv {

struct Context;
class Files;

// What the folders are chosen from.
struct FolderFacts {
  std::string executableFolder;
  std::string optionDataFolder;       // --data-folder; empty when not given
  std::string environmentDataFolder;  // $PARVENDAL_DATA
  SystemSettingsFile system;          // the settings file of the computer, as read
  std::string xdgDataHome;            // $XDG_DATA_HOME
  std::string home;                   // $HOME
};

// Who chose the data folder.
enum class DataFolderOrigin { Default, SystemSettings, Environment, Option };

struct FolderChoice {
  std::string media;
  std::string defaultData;
  std::string chosenData;  // empty when none was chosen
  bool defaultIsMade = false;  // the default data folder is made on first start
  DataFolderOrigin chosenBy = DataFolderOrigin::Default;
  std::string systemSettingsPath;
  std::string systemSettingsProblem;  // told once at start-up; empty when none
};

FolderChoice ChooseFolders(Files& files, const FolderFacts& facts);

// Why the students' files cannot be kept in `folder` (it does not exist, is no folder, or
// no file can be made in it), as the end of a sentence; none when they can.
std::optional<std::string> DataFolderProblem(Files& files, const std::string& folder);

// How the data folder was chosen, as the student page tells it: "the default data folder",
// "named by the option --data-folder", ...
std::string DataFolderOriginText(DataFolderOrigin origin, const std::string& systemSettingsPath);

// Puts the chosen folders into cx, with how the data folder was chosen. A fault of the
// computer's settings file is told first. A chosen data folder that cannot be used is told in one
// message that offers the default data folder instead. The default data folder is made
// when it is missing, and a data folder without the default student's settings gets a copy
// of the media folder's. False, after a message, when no data folder can be used: the
// program must end.
bool UseFolders(Context& cx, const FolderChoice& choice);

}  // namespace pv
