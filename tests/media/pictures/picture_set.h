// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rendered pictures as the tests see them: the list from media/pictures/manifest.txt
// and the files in the program folder.

#include <map>
#include <string>
#include <vector>

#include "platform/pictures.h"

namespace pv::test {

struct ManifestEntry {
  std::string picture;  // file name, "aobj_car_up.jpg"
  std::string mask;     // its mask's file name; empty for front-end pictures
};

// Reads the manifest copy under $PARVENDAL_SOURCE_DIR (default: this source tree); throws
// if it is missing.
std::vector<ManifestEntry> ReadPictureManifest();

// $PARVENDAL_PROGRAM_DIR, default: the program folder of this build.
std::string ProgramDir();

// Decoded pictures by file name, loaded once per test program.
const Surface& LoadedPicture(const std::string& file);

struct Size {
  int w = 0, h = 0;
};
// The size of NAME.jpg.
Size PictureSize(const std::string& name);

}  // namespace pv::test
