// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures as the stage shows them (the activities' real set-up is checked in
// activity_set_up_test.cpp, the pieces the activities put together in pieces_fit_test.cpp):
// every moving picture fits the 700 x 550 scratch surface, and every picture stands out from
// the stage where it stands, for a student with low vision.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage_places.h"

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

struct MeanColour {
  double r = 0, g = 0, b = 0;
  long pixels = 0;
};
// The mean colour of a picture's shape where it stands.
MeanColour MeanOfShape(const std::string& name, const StagePlace& place) {
  const Surface& picture = LoadedPicture(name + ".jpg");
  const Surface& mask = LoadedPicture(MaskOf(name));
  MeanColour m;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel p = picture.At(x, y);
      if (!InShape(place, p, mask.At(x, y))) continue;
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

// For a student with low vision: the mean colour of each picture's shape against the stage
// where it stands.
TEST(StageLayout, EveryPictureStandsOutFromTheStageWhereItStands) {
  for (const StagePlace& place : StagePlaces()) {
    const double ground = Luminance(place.stage);
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(testing::Message() << name << " on #" << std::hex << place.stage);
      const MeanColour m = MeanOfShape(name, place);
      ASSERT_GT(m.pixels, 0);
      EXPECT_GE(Contrast(Luminance(m.r, m.g, m.b), ground), 3.0)
          << "mean colour " << int(m.r) << ", " << int(m.g) << ", " << int(m.b);
    }
  }
}

TEST(StageLayout, PicturesDrawnWithoutTheirMaskOnAColouredPlaceShowNoBlackBox) {
  for (const StagePlace& place : StagePlaces()) {
    if (!place.opaque || place.stage != place.painted) continue;
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(name);
      const Surface& picture = LoadedPicture(name + ".jpg");
      // The picture's border, where the drawing does not reach the edge, is the place's colour.
      long border = 0, ground = 0;
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
          if (x != 0 && y != 0 && x != picture.Width() - 1 && y != picture.Height() - 1) continue;
          ++border;
          ground += Distance(picture.At(x, y), place.painted) <= kJpegNoise;
        }
      EXPECT_GE(ground, border * 9 / 10);
    }
  }
}

}  // namespace
}  // namespace pv::test
