// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sprites/movement.h"
#include "sprites/picture_pool.h"
#include "stage_fixture.h"

namespace pv::test {
namespace {

struct MaskCase {
  const char* name;
  Shape inside;
  bool drawsFullRectangle;
  bool drawsNothing;
};

TEST(MaskedDraw, MaskDecidesWhatIsDrawn) {
  const MaskCase cases[] = {
      {"all white", [](int, int) { return false; }, false, true},
      {"all black", [](int, int) { return true; }, true, false},
      {"holed", Holed, false, false},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteStage st;
    st.PaintScenery();
    const Surface picture = ShapePicture(6, 5, c.inside);
    st.AddPicture("s", picture, ShapeMask(6, 5, c.inside));
    Sprite s;
    ASSERT_TRUE(LoadSprite(st.cx, s, "s"));
    const Surface before = st.cx.win.PBACK;

    DrawSpriteAt(st.cx, s, 9, 7);

    EXPECT_EQ(s.Left, 9);
    EXPECT_EQ(s.Top, 7);
    const long changed = Differences(st.cx.win.PBACK, before);
    if (c.drawsNothing) {
      EXPECT_EQ(changed, 0);
    }
    if (c.drawsFullRectangle) {
      Surface opaque = before;
      ComposeOnto(opaque, picture, picture, 9, 7, DrawMode::Opaque);
      EXPECT_EQ(Differences(st.cx.win.PBACK, opaque), 0);
    }
    Surface expected = before;
    ComposeOnto(expected, picture, ShapeMask(6, 5, c.inside), 9, 7, DrawMode::Masked);
    EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0);
    EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
  }
}

TEST(MaskedDraw, JpegNoiseInTheMaskOrThePictureLeavesNoFringe) {
  SpriteStage st;
  st.PaintScenery();
  Surface noisyMask = ShapeMask(6, 5, Holed);
  Surface noisyPicture = ShapePicture(6, 5, Holed);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      noisyMask.Set(x, y, noisyMask.At(x, y) ? Rgb(250, 241, 247) : Rgb(9, 3, 12));
      if (!Holed(x, y)) noisyPicture.Set(x, y, Rgb(18, 7, 11));
    }
  }
  st.AddPicture("s", noisyPicture, noisyMask);
  Sprite s;
  LoadSprite(st.cx, s, "s");
  DrawSpriteAt(st.cx, s, 3, 4);
  Surface expected = st.cx.win.PBSaveBack;
  ComposeOnto(expected, ShapePicture(6, 5, Holed), ShapeMask(6, 5, Holed), 3, 4, DrawMode::Masked);
  EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0);
}

TEST(OpaqueDraw, CopiesTheWholePictureRectangle) {
  SpriteStage st;
  st.PaintScenery();
  Sprite s = st.LoadHoled("s", 6, 5);
  DrawSpriteOpaqueAt(st.cx, s, 30, 20);
  EXPECT_EQ(Differences(st.cx.win.PBACK, st.Expected(s, DrawMode::Opaque)), 0);
  EXPECT_EQ(st.mirror.rects.back(), (Rect{30, 20, 6, 5}));
}

struct SlotCase {
  const char* layout;
  int count, slot, windowWidth, windowHeight, spriteWidth, spriteHeight;
  int expectedLeft, expectedTop;
};

TEST(SlotPlacement, CentresOnTheSlotAlongTheLayoutAxisOnly) {
  const SlotCase cases[] = {
      {"down", 4, 2, 1024, 768, 40, 100, 11, 257},  // 768 / 5 x 2 - 50 = 257.2
      {"right", 3, 1, 1024, 768, 40, 100, 236, 22},
      {"right", 3, 2, 1024, 768, 40, 100, 492, 22},
      {"right", 3, 3, 1024, 768, 40, 100, 748, 22},
      {"right", 3, 1, 1022, 768, 6, 10, 252, 22},   // 255.5 - 3 = 252.5 rounds to even
      {"right", 3, 3, 1022, 768, 6, 10, 764, 22},   // 766.5 - 3 = 763.5 rounds to even
      {"across", 3, 2, 1024, 768, 40, 100, 11, 22},  // not a layout: left and top as given
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " slot " + std::to_string(c.slot));
    SpriteStage st(c.windowWidth, c.windowHeight);
    st.AddPicture("s", Surface(c.spriteWidth, c.spriteHeight, Rgb(1, 2, 3)), Surface(c.spriteWidth, c.spriteHeight));
    Sprite s;
    LoadSprite(st.cx, s, "s");
    SetSlotLayout(st.cx, c.layout, c.count);
    PlaceSpriteAtSlot(st.cx, s, 11, 22, c.slot);
    EXPECT_EQ(s.Left, c.expectedLeft);
    EXPECT_EQ(s.Top, c.expectedTop);
    EXPECT_EQ(s.SlotNumber, c.slot);
    EXPECT_TRUE(st.mirror.rects.empty()) << "placing must not draw";
    DrawSpriteAtSlot(st.cx, s, 11, 22, c.slot);
    EXPECT_EQ(st.mirror.rects.back(), (Rect{c.expectedLeft, c.expectedTop, c.spriteWidth, c.spriteHeight}));
  }
}

TEST(SlotPlacement, SlotCentreByLayoutWord) {
  SpriteStage st(1024, 768);
  EXPECT_EQ(SlotCentre(st.cx, 1, 3, "right"), 256);
  EXPECT_EQ(SlotCentre(st.cx, 3, 3, "right"), 768);
  EXPECT_EQ(SlotCentre(st.cx, 2, 4, "down"), 307);  // 307.2
  EXPECT_EQ(SlotCentre(st.cx, 2, 4, "Right"), 0);
}

TEST(Scenery, FillHalvesMeetsWithoutGapOrOverlap) {
  SpriteStage st(10, 4);  // ColHalf 5
  FillHalves(st.cx, Rgb(255, 0, 0), Rgb(0, 0, 255));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 10; ++x) EXPECT_EQ(st.cx.win.PBACK.At(x, y), x <= 5 ? Rgb(255, 0, 0) : Rgb(0, 0, 255));
  }
  EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
}

TEST(Scenery, CentreDividerHasTwoBandsAndDashesEveryFiveRows) {
  SpriteStage st(64, 768);  // ColHalf 32
  const Pixel band = Rgb(0, 128, 0), white = Rgb(255, 255, 255);
  DrawCentreDivider(st.cx, 10, band);
  const Surface& stage = st.cx.win.PBACK;
  int dashes = 0;
  for (int y = 0; y < 768; ++y) {
    const bool dash = y % 5 != 0;  // rows 1-4, 6-9, ...
    if (dash && y % 5 == 1) ++dashes;
    for (int x = 0; x < 64; ++x) {
      Pixel expected = 0;
      if ((x >= 20 && x <= 30) || (x >= 34 && x <= 44)) expected = band;
      if (x >= 31 && x <= 33 && dash) expected = white;
      ASSERT_EQ(stage.At(x, y), expected) << x << "," << y;
    }
  }
  EXPECT_EQ(dashes, 154);
  EXPECT_EQ(Differences(st.mirror.screen, stage), 0);
}

TEST(Scenery, FillSpriteRectIncludesItsFarRowAndColumn) {
  SpriteStage st;
  Sprite s = st.LoadHoled("s", 6, 5);
  s.Left = 3;
  s.Top = 2;
  FillSpriteRect(st.cx, s, Rgb(7, 7, 7));
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool inside = x >= 3 && x <= 9 && y >= 2 && y <= 7;
      EXPECT_EQ(st.cx.win.PBACK.At(x, y), inside ? Rgb(7, 7, 7) : 0u) << x << "," << y;
    }
  }
}

TEST(CleanBackground, StampAndReleaseMakesSceneryAndFreesTheSlot) {
  SpriteStage st;
  st.PaintScenery();
  Sprite first = st.LoadHoled("a", 6, 5, 1);
  Sprite second = st.LoadHoled("b", 6, 5, 2);
  first.Left = 4;
  first.Top = 3;
  const Surface stage = st.cx.win.PBACK;
  Surface expectedClean = st.cx.win.PBSaveBack;
  ComposeOnto(expectedClean, st.cx.win.PBPic[first.Slot], st.cx.win.PBMask[first.Slot], 4, 3, DrawMode::Masked);

  StampSpriteAndRelease(st.cx, first);

  EXPECT_EQ(Differences(st.cx.win.PBSaveBack, expectedClean), 0);
  EXPECT_EQ(Differences(st.cx.win.PBACK, stage), 0) << "stamping draws on the clean background only";
  Sprite third = st.LoadHoled("c", 6, 5, 3);
  EXPECT_EQ(third.Slot, first.Slot);
  EXPECT_NE(second.Slot, first.Slot);
}

TEST(CompositeRedraw, PairRestoresTheLineTheLowerSpriteLeftAndDrawsUpperOnTop) {
  SpriteStage st;
  st.PaintScenery();
  Sprite lower = st.LoadHoled("lower", 6, 5, 1);
  Sprite upper = st.LoadHoled("upper", 6, 5, 2);
  DrawSpriteAt(st.cx, lower, 10, 10);
  DrawSpriteAt(st.cx, upper, 13, 12);
  IncrementValue(lower.Top);

  DrawSpritePair(st.cx, lower, upper);

  Surface expected = st.cx.win.PBSaveBack;
  ComposeOnto(expected, st.cx.win.PBPic[lower.Slot], st.cx.win.PBMask[lower.Slot], 10, 11, DrawMode::Masked);
  ComposeOnto(expected, st.cx.win.PBPic[upper.Slot], st.cx.win.PBMask[upper.Slot], 13, 12, DrawMode::Masked);
  EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0);
  // From one pixel left of and above both to two beyond their right and bottom edges.
  EXPECT_EQ(st.mirror.rects.back(), (Rect{9, 10, 19 - 9 + 2, 17 - 10 + 2}));
}

// Where the pair's rectangle runs off the stage, the part on the stage is drawn as anywhere
// else: the clean background with the sprites over it; nothing outside the rectangle changes.
TEST(CompositeRedraw, APairRunningOffTheStageIsDrawnAsFarAsTheStageGoes) {
  const struct {
    int lowerX, lowerY, upperX, upperY;
    const char* where;
  } cases[] = {
      {-4, 10, -2, 12, "off the left edge"},
      {10, -3, 12, -1, "off the top"},
      {36, 26, 38, 27, "off the right and the bottom"},
      {-7, -6, -5, -4, "off the top left corner"},
  };
  constexpr Pixel kBefore = Rgb(200, 0, 0);
  for (const auto& c : cases) {
    SpriteStage st;  // 40 x 30
    st.PaintScenery();
    Sprite lower = st.LoadHoled("lower", 6, 5, 1);
    Sprite upper = st.LoadHoled("upper", 6, 5, 2);
    st.cx.win.PBACK.Fill(kBefore);
    lower.Left = static_cast<std::int16_t>(c.lowerX), lower.Top = static_cast<std::int16_t>(c.lowerY);
    upper.Left = static_cast<std::int16_t>(c.upperX), upper.Top = static_cast<std::int16_t>(c.upperY);

    DrawSpritePair(st.cx, lower, upper);

    Surface withSprites = st.cx.win.PBSaveBack;
    ComposeOnto(withSprites, st.cx.win.PBPic[lower.Slot], st.cx.win.PBMask[lower.Slot], c.lowerX, c.lowerY, DrawMode::Masked);
    ComposeOnto(withSprites, st.cx.win.PBPic[upper.Slot], st.cx.win.PBMask[upper.Slot], c.upperX, c.upperY, DrawMode::Masked);
    // From one pixel left of and above both to two beyond their right and bottom edges.
    const int x0 = std::min(c.lowerX, c.upperX) - 1, y0 = std::min(c.lowerY, c.upperY) - 1;
    const int x1 = std::max(c.lowerX, c.upperX) + 6 + 2, y1 = std::max(c.lowerY, c.upperY) + 5 + 2;
    Surface expected(withSprites.Width(), withSprites.Height(), kBefore);
    for (int y = std::max(y0, 0); y < std::min(y1, expected.Height()); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, expected.Width()); ++x) expected.Set(x, y, withSprites.At(x, y));
    }
    EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0) << c.where;
  }
}

TEST(CompositeRedraw, TrioDrawsInArgumentOrder) {
  SpriteStage st;
  st.PaintScenery();
  Sprite back = st.LoadHoled("back", 6, 5, 1);
  Sprite middle = st.LoadHoled("middle", 6, 5, 2);
  Sprite front = st.LoadHoled("front", 4, 3, 3);
  back.Left = 10, back.Top = 10;
  middle.Left = 12, middle.Top = 11;
  front.Left = 13, front.Top = 12;

  DrawSpriteTrio(st.cx, back, middle, front);

  Surface expected = st.cx.win.PBSaveBack;
  for (const Sprite* s : {&back, &middle, &front}) {
    ComposeOnto(expected, st.cx.win.PBPic[s->Slot], st.cx.win.PBMask[s->Slot], s->Left, s->Top, DrawMode::Masked);
  }
  EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0);
}

TEST(CompositeRedraw, CaptureTurnsTheStageUnderTwoSpritesIntoAMasklessSprite) {
  SpriteStage st;
  st.PaintScenery();
  Sprite a = st.LoadHoled("a", 6, 5, 1);
  Sprite b = st.LoadHoled("b", 4, 3, 2);
  DrawSpriteAt(st.cx, a, 10, 10);
  DrawSpriteAt(st.cx, b, 14, 13);
  Sprite captured;
  ASSERT_TRUE(CaptureSpritePair(st.cx, captured, a, b));
  EXPECT_EQ(captured.Slot, 2);
  EXPECT_EQ((Rect{captured.Left, captured.Top, captured.Width, captured.Height}), (Rect{9, 9, 10, 8}));
  EXPECT_EQ(captured.HalfWidth, 5);
  EXPECT_EQ(captured.HalfHeight, 4);
  const Surface& picture = st.cx.win.PBPic[captured.Slot];
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 10; ++x) ASSERT_EQ(picture.At(x, y), st.cx.win.PBACK.At(9 + x, 9 + y));
  }
}

TEST(CompositeRedraw, CaptureWithThePoolFullLeavesTheRecordAlone) {
  SpriteStage st;
  Sprite sprites[12];
  for (int i = 0; i < 12; ++i) sprites[i] = st.LoadHoled("s" + std::to_string(i), 2, 2);
  Sprite captured;
  captured.Left = 77;
  EXPECT_FALSE(CaptureSpritePair(st.cx, captured, sprites[0], sprites[1]));
  EXPECT_EQ(captured.Left, 77);
  EXPECT_EQ(captured.Slot, -1);
  ASSERT_FALSE(st.h.dialogs.messages.empty());
  EXPECT_EQ(st.h.dialogs.messages.back(), "all pictureboxes are used up");
}

}  // namespace
}  // namespace pv::test
