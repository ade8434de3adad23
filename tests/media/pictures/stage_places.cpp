// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage_places.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace pv::test {

int Channel(Pixel p, int shift) { return int(p >> shift & 0xFF); }

int Distance(Pixel a, Pixel b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
  return d;
}

namespace {

double Linear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The stages of the activities (red, green, blue), as the activities paint them.
constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kGreyHalf = Rgb(66, 66, 66);  // Growing circle: the left half
constexpr Pixel kRedHalf = Rgb(66, 0, 0);     // Ball falling, dog barking: the right half
constexpr Pixel kBlueHalf = Rgb(0, 0, 66);    // Pinwheel and light bulb: the right half
constexpr Pixel kBallHittingBallStage = Rgb(0, 33, 99);
constexpr Pixel kBilliardsTable = Rgb(0, 66, 0);

std::vector<std::string> Frames(const std::string& base, int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back(base + "_" + std::to_string(k));
  return names;
}

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

double Luminance(double r, double g, double b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }
double Luminance(Pixel p) { return Luminance(Channel(p, 16), Channel(p, 8), Channel(p, 0)); }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

std::vector<StagePlace> StagePlaces() {
  const std::vector<std::string> coloured = {"aobj_switch_red",    "aobj_switch_blue",   "aobj_switch_green",
                                             "aobj_switch_purple", "aobj_switch_yellow", "aobj_switch_orange",
                                             "aobj_switch_pink"};
  const std::vector<std::string> dog = {"aobj_dog_head", "aobj_dog_head_marquis"};
  const std::vector<std::string> blueHalf = With(Frames("aobj_pinwheel", 18), {"aobj_bulb_off", "aobj_bulb_on"});
  std::vector<StagePlace> places = {
      {kGreyHalf, false, 0, With(coloured, {"aobj_switch_space_bar"})},
      {kRedHalf, false, 0, With(coloured, {"aobj_switch_enter_key"})},
      {kBlueHalf, false, 0, With(coloured, {"aobj_switch_enter_key"})},
      {kBallHittingBallStage, false, 0,
       With(coloured, {"aobj_switch_space_bar", "aobj_switch_enter_key", "aobj_billiard_left_cue",
                       "aobj_billiard_right_cue", "aobj_billiard_left_ball", "aobj_billiard_right_ball"})},
      {kBilliardsTable, false, 0,
       With(coloured, {"aobj_switch_space_bar", "aobj_switch_enter_key", "aobj_pool_pocket", "aobj_pool_cue",
                       "aobj_pool_ball"})},
      {kRedHalf, true, kRedHalf, dog},
      {kBlueHalf, true, kBlueHalf, blueHalf},
      // The black stage: the opaque pictures with their painted ground blackened.
      {kBlack, true, kRedHalf, dog},
      {kBlack, true, kBlueHalf, blueHalf},
  };
  // Every picture drawn through its mask stands on black: on the lessons' black stages or
  // on the black stage of a student's profile.
  std::set<std::string> opaque;
  for (const StagePlace& p : places)
    if (p.opaque) opaque.insert(p.pictures.begin(), p.pictures.end());
  StagePlace black{kBlack, false, 0, {}};
  for (const ManifestEntry& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    const std::string name = e.picture.substr(0, e.picture.size() - 4);
    if (!opaque.contains(name)) black.pictures.push_back(name);
  }
  places.push_back(black);
  return places;
}

std::string MaskOf(const std::string& picture) {
  for (const ManifestEntry& e : ReadPictureManifest())
    if (e.picture == picture + ".jpg") return e.mask;
  return {};
}

bool InShape(const StagePlace& place, Pixel picturePixel, Pixel maskPixel) {
  return place.opaque ? Distance(picturePixel, place.painted) > 2 * kJpegNoise : Channel(maskPixel, 0) < 128;
}

}  // namespace pv::test
