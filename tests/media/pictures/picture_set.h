// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rendered pictures as the tests see them: the list from media/pictures/manifest.txt
// and the files in the program folder (support/built_pictures.h).

#include <map>
#include <string>
#include <vector>

#include "platform/pictures.h"
#include "support/built_pictures.h"

namespace pv::test {

struct ManifestEntry {
  std::string picture;  // file name, "aobj_car_up.jpg"
  std::string mask;     // its mask's file name; empty for front-end pictures
};

// Reads the manifest copy under $PARVENDAL_SOURCE_DIR (default: this source tree); throws
// if it is missing.
std::vector<ManifestEntry> ReadPictureManifest();

}  // namespace pv::test
