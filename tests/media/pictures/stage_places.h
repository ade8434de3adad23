// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each stage picture stands when its activity shows it, and the luminance contrast
// (WCAG, sRGB) by which a student with low vision tells a picture from that stage.

#include <string>
#include <vector>

#include "picture_set.h"

namespace pv::test {

int Channel(Pixel p, int shift);
// The largest difference of one channel.
int Distance(Pixel a, Pixel b);
double Luminance(double r, double g, double b);
double Luminance(Pixel p);
double Contrast(double luminanceA, double luminanceB);

// JPEG keeps a little noise on flat colour.
inline constexpr int kJpegNoise = 24;

struct StagePlace {
  Pixel stage;  // the colour round the picture
  // Drawn without its mask: its file holds the drawing painted over this colour, which the
  // stage shows as it is (or, on the black stage, as black).
  bool opaque = false;
  Pixel painted = 0;
  std::vector<std::string> pictures;
};

// Every stage picture on every stage colour it stands on: the stages as the lessons paint
// them, and the black stage a student's profile may ask for, on which every picture stands.
// The switch pictures stand wherever an activity puts them: the coloured ones on either
// side, the space bar on the left and the Enter key on the right.
std::vector<StagePlace> StagePlaces();

// The mask file of a picture ("aobj_car_up" -> "aobj_car_up_mask.jpg").
std::string MaskOf(const std::string& picture);
// Whether a pixel of the picture belongs to its shape where it stands: where its mask is
// black, or for an opaque picture where it is not the colour it was painted over.
bool InShape(const StagePlace& place, Pixel picturePixel, Pixel maskPixel);

}  // namespace pv::test
