// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pv::pictures {

std::vector<Recipe> ReadRecipeFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<Recipe> recipes;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // '#' opens a comment at the start of a line or after a blank; colours like
    // colour=#ff0000 stay.
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1)) {
      if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
        line.erase(at);
        break;
      }
    }
    std::istringstream words_in(line);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    if (words.empty()) continue;
    try {
      recipes.push_back(ParseRecipe(words));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(path + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  return recipes;
}

}  // namespace pv::pictures
