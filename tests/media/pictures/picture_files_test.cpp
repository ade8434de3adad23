// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rendered pictures: every one the program loads is there, decodes, has a mask of its
// size that is white only where the picture is black, and frame series line up.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "activities/segment_table.h"
#include "picture_set.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "support/harness.h"

namespace pv::test {
namespace {

int Brightest(Pixel p) { return std::max({int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)}); }
bool MaskShowsStage(Pixel p) { return Brightest(p) >= 128; }

// JPEG keeps a little ringing next to strong edges in the files; anything brighter than this
// where the mask lets the stage through would mean the mask does not line up with the picture.
constexpr int kBlackTolerance = 40;

TEST(PictureFiles, ManifestListsPicturesWithMasks) {
  const auto entries = ReadPictureManifest();
  EXPECT_GT(entries.size(), 150u);
  std::set<std::string> shared;
  for (const auto& e : entries) {
    if (e.mask == "aobj_switch_mask.jpg") shared.insert(e.picture);
  }
  EXPECT_EQ(shared, (std::set<std::string>{"aobj_switch_blue.jpg", "aobj_switch_green.jpg",
                                           "aobj_switch_orange.jpg", "aobj_switch_pink.jpg",
                                           "aobj_switch_purple.jpg", "aobj_switch_red.jpg",
                                           "aobj_switch_yellow.jpg"}));
}

// The manifest's stage pictures are those the activities list beside their routines, and the
// switch pictures and scan pointer every activity shares.
TEST(PictureFiles, ManifestHoldsWhatTheActivitiesListAndNothingElseOfTheStage) {
  std::set<std::string> listed;
  for (int segment = 1; segment <= kSegmentCount; ++segment) {
    for (const PictureName& p : SegmentMedia(segment).pictures) {
      if (p.frames == 0) listed.insert(p.name + ".jpg");
      for (int k = 1; k <= p.frames; ++k) listed.insert(p.name + "_" + std::to_string(k) + ".jpg");
    }
  }
  std::set<std::string> stage;
  for (const auto& e : ReadPictureManifest()) {
    if (!e.mask.empty() && !e.picture.starts_with("aobj_switch_") && !e.picture.starts_with("aobj_scan_arrow_"))
      stage.insert(e.picture);
  }
  EXPECT_EQ(stage, listed);
}

TEST(PictureFiles, EveryPictureDecodesWithAMaskOfItsSize) {
  for (const auto& e : ReadPictureManifest()) {
    SCOPED_TRACE(e.picture);
    const Surface& picture = LoadedPicture(e.picture);
    EXPECT_GT(picture.Width(), 0);
    EXPECT_GT(picture.Height(), 0);
    if (e.mask.empty()) continue;
    const Surface& mask = LoadedPicture(e.mask);
    EXPECT_EQ(mask.Width(), picture.Width());
    EXPECT_EQ(mask.Height(), picture.Height());
  }
}

TEST(PictureFiles, PictureIsBlackWhereTheMaskLetsTheStageThrough) {
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    SCOPED_TRACE(e.picture);
    const Surface& picture = LoadedPicture(e.picture);
    const Surface& mask = LoadedPicture(e.mask);
    int worst = 0, through = 0, covered = 0;
    for (int y = 0; y < std::min(picture.Height(), mask.Height()); ++y) {
      for (int x = 0; x < std::min(picture.Width(), mask.Width()); ++x) {
        if (MaskShowsStage(mask.At(x, y))) {
          ++through;
          worst = std::max(worst, Brightest(picture.At(x, y)));
        } else {
          ++covered;
        }
      }
    }
    EXPECT_LE(worst, kBlackTolerance);
    EXPECT_GT(covered, 0) << "the mask hides nothing: the sprite would be invisible";
  }
}

TEST(PictureFiles, LoadedAsTheProgramLoadsThemNoPixelOutsideTheShapeReachesTheStage) {
  Harness h;
  JpegPictureFiles jpeg;
  h.cx.platform.pictures = &jpeg;
  constexpr Pixel kGreyStage = Rgb(128, 128, 128);
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    SCOPED_TRACE(e.picture);
    Surface picture, mask;
    ASSERT_TRUE(LoadMaskedPicture(h.cx, ProgramDir() + "/" + e.picture, ProgramDir() + "/" + e.mask, picture, mask));
    Surface stage(picture.Width(), picture.Height(), kGreyStage);
    DrawThroughMask(stage, 0, 0, mask, picture);
    long outsideChanged = 0, inside = 0, neither = 0;
    for (int y = 0; y < stage.Height(); ++y) {
      for (int x = 0; x < stage.Width(); ++x) {
        if (mask.At(x, y) == 0xFFFFFF) {
          outsideChanged += stage.At(x, y) != kGreyStage;
        } else {
          ++inside;
          neither += mask.At(x, y) != 0;
        }
      }
    }
    EXPECT_EQ(outsideChanged, 0);
    EXPECT_EQ(neither, 0) << "a loaded mask is black or white";
    EXPECT_GT(inside, 0);
  }
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(PictureFiles, MasksAreHardEdged) {
  // The mask is thresholded when loaded; grey values far from black and white would mean
  // the rendering left soft edges that the threshold would cut unpredictably.
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    SCOPED_TRACE(e.mask);
    const Surface& mask = LoadedPicture(e.mask);
    int undecided = 0;
    for (const Pixel p : mask.Pixels()) undecided += Brightest(p) > 80 && Brightest(p) < 176;
    EXPECT_EQ(undecided, 0);
  }
}

// The animations: each is NAME_1 .. NAME_N, drawn from one source.
const std::map<std::string, int> kSeries = {
    {"aobj_pinwheel", 18}, {"aobj_flipper", 21}, {"aobj_bowling_pins", 7},
    {"aobj_boy_left_side_kick", 3}, {"aobj_boy_right_side_kick", 3}};

std::string Frame(const std::string& base, int k) { return base + "_" + std::to_string(k) + ".jpg"; }

TEST(PictureFiles, SeriesHaveTheirFramesAndShareTheFirstFramesSize) {
  std::set<std::string> listed;
  for (const auto& e : ReadPictureManifest()) listed.insert(e.picture);
  for (const auto& [base, frames] : kSeries) {
    SCOPED_TRACE(base);
    EXPECT_FALSE(listed.contains(Frame(base, frames + 1)));
    const Surface& first = LoadedPicture(Frame(base, 1));
    for (int k = 2; k <= frames; ++k) {
      SCOPED_TRACE(k);
      ASSERT_TRUE(listed.contains(Frame(base, k)));
      const Surface& frame = LoadedPicture(Frame(base, k));
      EXPECT_EQ(frame.Width(), first.Width());
      EXPECT_EQ(frame.Height(), first.Height());
    }
  }
}

double MeanDifference(const Surface& a, const Surface& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
    const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
    for (int shift : {0, 8, 16}) sum += std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF));
  }
  return sum / (3.0 * a.Pixels().size());
}

TEST(PictureFiles, EveryFrameMovesAndThePinwheelTurnsAFullCircle) {
  for (const auto& [base, frames] : kSeries) {
    for (int k = 2; k <= frames; ++k) {
      SCOPED_TRACE(Frame(base, k));
      const Surface& before = LoadedPicture(Frame(base, k - 1));
      const Surface& now = LoadedPicture(Frame(base, k));
      ASSERT_EQ(before.Pixels().size(), now.Pixels().size());
      EXPECT_GT(MeanDifference(before, now), 0.5);
    }
  }
  // The pinwheel loops from its last frame back to frame 2, so the last must be frame 1.
  EXPECT_LT(MeanDifference(LoadedPicture(Frame("aobj_pinwheel", 1)),
                           LoadedPicture(Frame("aobj_pinwheel", 18))),
            0.5);
}

}  // namespace
}  // namespace pv::test
