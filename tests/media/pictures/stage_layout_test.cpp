// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the stage shows them (the activities' real set-up is checked in
// activity_set_up_test.cpp): every moving picture fits the 700 x 550 scratch surface, the
// pizza slices tile the tin, and every picture stands out from the stage where it stands,
// for a student with low vision.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "picture_set.h"

namespace pv::test {
namespace {

constexpr int kScratchW = 700, kScratchH = 550;

TEST(StageLayout, EveryMovingPictureFitsTheScratchSurface) {
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    const Size b = PictureSize(e.picture.substr(0, e.picture.size() - 4));
    EXPECT_LE(b.w + 3, kScratchW) << e.picture;
    EXPECT_LE(b.h + 3, kScratchH) << e.picture;
  }
}

TEST(StageLayout, PizzaSlicesTileTheTinWithoutOverlapping) {
  // Lay the slices' masks out at their offsets in the tin: together they cover the pizza,
  // and only the outlines along the seven cuts are covered twice (a cut is at most 170
  // pixels long, two outline halves of at most 4 pixels each).
  const Size tin = PictureSize("aobj_pizza_tin");
  std::vector<int> cover(static_cast<std::size_t>(tin.w) * tin.h, 0);
  const std::pair<int, int> offsets[] = {{175, 0}, {178, 48}, {179, 168}, {91, 165}, {15, 170}, {14, 44}, {64, 3}};
  for (int k = 1; k <= 7; ++k) {
    const Surface& mask = LoadedPicture("aobj_pizza_slice_" + std::to_string(k) + "_mask.jpg");
    for (int y = 0; y < mask.Height(); ++y)
      for (int x = 0; x < mask.Width(); ++x)
        if ((mask.At(x, y) & 0xFF) < 128) {
          const int tx = x + offsets[k - 1].first, ty = y + offsets[k - 1].second;
          ASSERT_TRUE(tx < tin.w && ty < tin.h) << "slice " << k << " leaves the tin";
          ++cover[static_cast<std::size_t>(ty) * tin.w + tx];
        }
  }
  const long covered = std::count_if(cover.begin(), cover.end(), [](int c) { return c > 0; });
  const long twice = std::count_if(cover.begin(), cover.end(), [](int c) { return c > 1; });
  EXPECT_GT(covered, 0.6 * tin.w * tin.h) << "the slices fill the tin";
  EXPECT_LT(twice, 7 * 170 * 8) << "slices overlap";
}


// Contrast for a student with low vision: the mean colour of each picture's shape against
// the stage where it stands, by the relative luminance of sRGB colours (WCAG).
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) {
  return 0.2126 * Linear(int(std::lround(r))) + 0.7152 * Linear(int(std::lround(g))) +
         0.0722 * Linear(int(std::lround(b)));
}
double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

int Channel(Pixel p, int shift) { return int(p >> shift & 0xFF); }
int Distance(Pixel a, Pixel b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
  return d;
}
// JPEG keeps a little noise on flat colour.
constexpr int kJpegNoise = 24;

// The stages of the activities (red, green, blue), as the activities paint them.
constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kGreyHalf = Rgb(66, 66, 66);        // Growing circle: the left half
constexpr Pixel kRedHalf = Rgb(66, 0, 0);           // Ball falling, dog barking: the right half
constexpr Pixel kBlueHalf = Rgb(0, 0, 66);          // Pinwheel and light bulb: the right half
constexpr Pixel kBallHittingBallStage = Rgb(0, 33, 99);
constexpr Pixel kBilliardsTable = Rgb(0, 66, 0);

std::vector<std::string> Frames(const std::string& base, int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back(base + "_" + std::to_string(k));
  return names;
}

// Where each picture stands when its activity shows it. The switch pictures stand wherever
// an activity puts them: the coloured ones on either side, the space bar on the left and
// the Enter key on the right.
struct Place {
  Pixel ground;
  bool opaque;  // drawn without its mask, so it is painted over the place's colour
  std::vector<std::string> pictures;
};
std::vector<Place> Places() {
  const std::vector<std::string> coloured = {"aobj_switch_red",    "aobj_switch_blue",   "aobj_switch_green",
                                             "aobj_switch_purple", "aobj_switch_yellow", "aobj_switch_orange",
                                             "aobj_switch_pink"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<Place> places = {
      {kGreyHalf, false, with(coloured, {"aobj_switch_space_bar"})},
      {kRedHalf, false, with(coloured, {"aobj_switch_enter_key"})},
      {kBlueHalf, false, with(coloured, {"aobj_switch_enter_key"})},
      {kBallHittingBallStage, false,
       with(coloured, {"aobj_switch_space_bar", "aobj_switch_enter_key", "aobj_billiard_left_cue",
                       "aobj_billiard_right_cue", "aobj_billiard_left_ball", "aobj_billiard_right_ball"})},
      {kBilliardsTable, false,
       with(coloured, {"aobj_switch_space_bar", "aobj_switch_enter_key", "aobj_pool_pocket", "aobj_pool_cue",
                       "aobj_pool_ball"})},
      {kRedHalf, true, {"aobj_dog_head", "aobj_dog_head_marquis"}},
      {kBlueHalf, true, with(Frames("aobj_pinwheel", 18), {"aobj_bulb_off", "aobj_bulb_on"})},
  };
  // Every other picture stands on the black stage.
  std::set<std::string> placed;
  for (const auto& p : places)
    if (p.ground != kBlack) placed.insert(p.pictures.begin(), p.pictures.end());
  Place black{kBlack, false, {}};
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    const std::string name = e.picture.substr(0, e.picture.size() - 4);
    if (!placed.contains(name) || name.starts_with("aobj_switch_")) black.pictures.push_back(name);
  }
  places.push_back(black);
  return places;
}

struct MeanColour {
  double r = 0, g = 0, b = 0;
  long pixels = 0;
};
// A picture drawn through its mask shows where the mask is black; one painted over its
// place's colour shows where it differs from that colour.
MeanColour MeanOfShape(const std::string& name, const Place& place) {
  const Surface& picture = LoadedPicture(name + ".jpg");
  const auto entries = ReadPictureManifest();
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.picture == name + ".jpg"; });
  const Surface& mask = LoadedPicture(entry->mask);
  MeanColour m;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel p = picture.At(x, y);
      const bool shape = place.opaque ? Distance(p, place.ground) > 2 * kJpegNoise : Channel(mask.At(x, y), 0) < 128;
      if (!shape) continue;
      m.r += Channel(p, 16);
      m.g += Channel(p, 8);
      m.b += Channel(p, 0);
      ++m.pixels;
    }
  if (m.pixels > 0) {
    m.r /= double(m.pixels);
    m.g /= double(m.pixels);
    m.b /= double(m.pixels);
  }
  return m;
}

TEST(StageLayout, EveryPictureStandsOutFromTheStageWhereItStands) {
  for (const Place& place : Places()) {
    const double ground = Luminance(Channel(place.ground, 16), Channel(place.ground, 8), Channel(place.ground, 0));
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(testing::Message() << name << " on #" << std::hex << place.ground);
      const MeanColour m = MeanOfShape(name, place);
      ASSERT_GT(m.pixels, 0);
      EXPECT_GE(ContrastRatio(Luminance(m.r, m.g, m.b), ground), 3.0)
          << "mean colour " << int(m.r) << ", " << int(m.g) << ", " << int(m.b);
    }
  }
}

TEST(StageLayout, PicturesDrawnWithoutTheirMaskOnAColouredPlaceShowNoBlackBox) {
  for (const Place& place : Places()) {
    if (!place.opaque) continue;
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(name);
      const Surface& picture = LoadedPicture(name + ".jpg");
      // The picture's border, where the drawing does not reach the edge, is the place's colour.
      long border = 0, ground = 0;
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
          if (x != 0 && y != 0 && x != picture.Width() - 1 && y != picture.Height() - 1) continue;
          ++border;
          ground += Distance(picture.At(x, y), place.ground) <= kJpegNoise;
        }
      EXPECT_GE(ground, border * 9 / 10);
    }
  }
}

}  // namespace
}  // namespace pv::test
