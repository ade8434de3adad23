// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/stage_colours.h"

#include <array>
#include <cstdlib>

namespace pv {

namespace {

// The stages as the lessons paint them: segment 2's grey half, the dark red and dark blue
// halves, the navy and the green table.
constexpr std::array kStageColours{Rgb(66, 66, 66), Rgb(66, 0, 0), Rgb(0, 0, 66), Rgb(0, 33, 99), Rgb(0, 66, 0)};
// A picture's ground comes through JPEG a few steps off its colour.
constexpr int kNoise = 10;

int Channel(Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

bool Near(Pixel a, Pixel b) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > kNoise) return false;
  }
  return true;
}

}  // namespace

bool IsStageColour(Pixel colour) {
  for (Pixel stage : kStageColours) {
    if (Near(colour, stage)) return true;
  }
  return false;
}

Pixel StageColour(const Context& cx, Pixel designed) {
  return cx.profile.Stage == StageColours::Black ? Pixel{0} : designed;
}

void BlackenStageGround(const Context& cx, Surface& picture) {
  if (cx.profile.Stage != StageColours::Black) return;
  for (int y = 0; y < picture.Height(); ++y) {
    Pixel* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      if (IsStageColour(row[x] & 0xFFFFFF)) row[x] = 0;
    }
  }
}

}  // namespace pv
