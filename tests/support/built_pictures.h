// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the build rendered into its program folder, as the tests read them.

#include <string>

#include "formats/surface.h"

namespace pv::test {

// $PARVENDAL_PROGRAM_DIR, default: the program folder of this build.
std::string ProgramDir();

// A decoded picture of the program folder by file name ("aobj_car_up.jpg"), loaded once per
// test program. Throws std::runtime_error when it is missing or does not decode.
const Surface& LoadedPicture(const std::string& file);

struct Size {
  int w = 0, h = 0;
};
// The size of the program folder's NAME.jpg.
Size PictureSize(const std::string& name);

}  // namespace pv::test
