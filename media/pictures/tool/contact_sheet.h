// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A review sheet: every rendered picture cut out by its mask over a grey checkerboard, with
// its name and size, so that fringes, holes and misdrawn shapes are easy to spot.

#include <string>
#include <vector>

#include <QImage>

#include "picture_recipe.h"

namespace pv::pictures {

struct SheetOptions {
  std::string picture_dir;  // where NAME.jpg and the masks lie
  std::string only;         // regular expression on picture names; empty: all
  int cell = 240;           // largest side of a picture cell, pictures are scaled down to it
  int columns = 10;
};

// Throws std::runtime_error naming a missing or unreadable picture.
QImage ComposeContactSheet(const std::vector<Recipe>& recipes, const SheetOptions& options);

}  // namespace pv::pictures
