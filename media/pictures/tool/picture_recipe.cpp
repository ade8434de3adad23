// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_recipe.h"

#include <sstream>
#include <stdexcept>

namespace pv::pictures {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

std::runtime_error Bad(const Recipe& r, const std::string& what) {
  return std::runtime_error("picture " + r.name + ": " + what);
}

}  // namespace

Recipe ParseRecipe(const std::vector<std::string>& words) {
  if (words.size() < 2) throw std::runtime_error("a recipe needs a name and a source");
  Recipe r;
  r.name = words[0];
  r.source = words[1];
  for (std::size_t i = 2; i < words.size(); ++i) {
    const std::string& word = words[i];
    const auto eq = word.find('=');
    if (eq == std::string::npos) throw Bad(r, "option without '=': " + word);
    const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    try {
      if (key == "frames") {
        r.frames = std::stoi(value);
        if (r.frames < 2) throw Bad(r, "a series needs at least 2 frames");
      } else if (key == "pose") {
        r.pose = std::stod(value);
        if (r.pose < 0.0 || r.pose > 1.0) throw Bad(r, "pose lies between 0 and 1");
      } else if (key == "hide") {
        for (const auto& id : Split(value, ',')) r.hidden.push_back(id);
      } else if (key == "colour") {
        for (const auto& swap : Split(value, ',')) {
          const auto parts = Split(swap, ':');
          if (parts.size() != 2) throw Bad(r, "colour swap must be #from:#to, not " + swap);
          r.colours.emplace_back(parts[0], parts[1]);
        }
      } else if (key == "flip") {
        r.flip_horizontal = value.find('h') != std::string::npos;
        r.flip_vertical = value.find('v') != std::string::npos;
      } else if (key == "turn") {
        r.quarter_turns = (std::stoi(value) / 90 % 4 + 4) % 4;
      } else if (key == "crop") {
        std::vector<double> box;
        for (const auto& n : Split(value, ',')) box.push_back(std::stod(n));
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) throw Bad(r, "crop is x,y,w,h");
        r.crop = box;
      } else if (key == "scale") {
        r.scale = std::stod(value);
        if (r.scale <= 0) throw Bad(r, "scale must be positive");
      } else if (key == "mask") {
        r.mask = value;
      } else if (key == "outline") {
        r.outline = std::stoi(value);
        if (*r.outline < 0) throw Bad(r, "outline is a width in pixels");
      } else if (key == "ground") {
        if (value.size() != 7 || value[0] != '#' ||
            value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
          throw Bad(r, "ground is a colour #rrggbb");
        }
        r.ground = static_cast<std::uint32_t>(std::stoul(value.substr(1), nullptr, 16));
      } else if (key == "shown") {
        r.shown_width = std::stoi(value);
        if (*r.shown_width <= 0) throw Bad(r, "shown is the width in pixels the windows show it at");
      } else {
        throw Bad(r, "unknown option " + key);
      }
    } catch (const std::logic_error&) {
      throw Bad(r, "bad value in " + word);
    }
  }
  if (r.shown_width && (r.frames > 0 || r.flip_horizontal || r.flip_vertical || r.quarter_turns != 0 || r.crop ||
                         r.scale != 1.0 || OutlineWidth(r) > 0 || r.ground)) {
    throw Bad(r, "shown= is for a single picture drawn as it stands");
  }
  return r;
}

int OutlineWidth(const Recipe& recipe) {
  if (recipe.outline) return *recipe.outline;
  return recipe.mask == "none" ? 0 : kStageOutline;
}

std::vector<std::string> OutputNames(const Recipe& recipe) {
  if (recipe.frames == 0) return {recipe.name};
  std::vector<std::string> names;
  for (int k = 1; k <= recipe.frames; ++k) names.push_back(recipe.name + "_" + std::to_string(k));
  return names;
}

std::string MaskName(const Recipe& recipe, const std::string& picture) {
  if (recipe.mask == "none" || recipe.mask.starts_with('@')) return {};
  if (!recipe.mask.empty()) return recipe.mask;
  return picture + "_mask";
}

std::string MaskInUse(const Recipe& recipe, const std::string& picture) {
  if (recipe.mask.starts_with('@')) return recipe.mask.substr(1);
  return MaskName(recipe, picture);
}

}  // namespace pv::pictures
