// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading pictures.txt: one recipe per line, '#' starts a comment.

#include <string>
#include <vector>

#include "picture_recipe.h"

namespace pv::pictures {

// Throws std::runtime_error naming the file and line on a bad line.
std::vector<Recipe> ReadRecipeFile(const std::string& path);

}  // namespace pv::pictures
