// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's two folders. The media folder holds the pictures, sounds, music and guide
// and is only read; the data folder holds the students' files. A folder beside the
// executable that holds the default student's settings and can be written to (the build's
// program folder, a copy on a USB stick) is both, as it always was. An installed program
// reads its media from <prefix>/share/parvendal and keeps the students' files in
// $XDG_DATA_HOME/parvendal. A data folder chosen by the teacher (a school's shared folder)
// takes the place of the default one.

#include <optional>
#include <string>

namespace pv {

struct Context;
class Files;

// What the folders are chosen from.
struct FolderFacts {
  std::string executableFolder;
  std::string chosenDataFolder;  // --data-folder, else $PARVENDAL_DATA; empty when neither
  std::string xdgDataHome;       // $XDG_DATA_HOME
  std::string home;              // $HOME
};

struct FolderChoice {
  std::string media;
  std::string defaultData;
  std::string chosenData;  // empty when none was chosen
  bool defaultIsMade = false;  // the default data folder is made on first start
};

FolderChoice ChooseFolders(Files& files, const FolderFacts& facts);

// Why the students' files cannot be kept in `folder` (it does not exist, is no folder, or
// no file can be made in it), as the end of a sentence; none when they can.
std::optional<std::string> DataFolderProblem(Files& files, const std::string& folder);

// Puts the chosen folders into cx. A chosen data folder that cannot be used is told in one
// message that offers the default data folder instead. The default data folder is made
// when it is missing, and a data folder without the default student's settings gets a copy
// of the media folder's. False, after a message, when no data folder can be used: the
// program must end.
bool UseFolders(Context& cx, const FolderChoice& choice);

}  // namespace pv
