// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of pictures.txt: the output name, its SVG source and how to derive the picture
// from the source (hidden parts, colour swaps, mirroring, a crop, a frame series).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pv::pictures {

struct Recipe {
  std::string name;    // output base name: NAME.jpg and NAME_mask.jpg
  std::string source;  // SVG file, relative to the sources folder
  int frames = 0;      // 0: a single picture; N: NAME_1 .. NAME_N, one per frame step
  double pose = 0.0;   // a single picture's place along the source's motion, 0 to 1
  std::vector<std::string> hidden;                          // element ids not drawn
  std::vector<std::pair<std::string, std::string>> colours;  // "#from" -> "#to"
  bool flip_horizontal = false;
  bool flip_vertical = false;
  int quarter_turns = 0;  // clockwise turns of the finished picture
  std::optional<std::vector<double>> crop;  // x, y, w, h in the source's user units
  double scale = 1.0;     // output pixels per source unit
  // empty: NAME_mask; "none": no mask; "@NAME": shares the mask NAME that another recipe
  // writes; otherwise the name of the mask file this recipe writes.
  std::string mask = "";
  // Width in pixels of the light band drawn just inside the shape's edge, so that the
  // picture stands out on a dark stage; unset: kStageOutline for pictures with a mask,
  // none for front-end pictures.
  std::optional<int> outline;
  // For a picture that is drawn without its mask: the colour of the place where it stands,
  // painted behind the drawing over the whole rectangle (the mask then covers it all).
  std::optional<std::uint32_t> ground;  // 0xRRGGBB
  // shown=WIDTH: NAME.ppm too, the drawing as prepared, WIDTH pixels wide as the windows show
  // it, and NAME@2x.ppm twice as wide, for screens of twice the pixel density: read at start
  // (a PPM is read in a tenth of a PNG's time) instead of drawing the SVG then. Only for a
  // single opaque picture that is not flipped, turned, cropped or scaled, so that they show
  // what NAME.jpg shows.
  std::optional<int> shown_width;
};

inline constexpr int kStageOutline = 3;

// The light band's width for this recipe.
int OutlineWidth(const Recipe& recipe);

// Parses the words of one line ("NAME SOURCE key=value ..."); throws std::runtime_error
// with a readable message on a malformed line.
Recipe ParseRecipe(const std::vector<std::string>& words);

// The picture names a recipe produces, in frame order.
std::vector<std::string> OutputNames(const Recipe& recipe);

// The mask file name a recipe writes for the given picture, or empty for none.
std::string MaskName(const Recipe& recipe, const std::string& picture);

// The mask the picture is drawn with (its own or a shared one), or empty for none.
std::string MaskInUse(const Recipe& recipe, const std::string& picture);

}  // namespace pv::pictures
