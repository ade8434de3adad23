// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "support/harness.h"

namespace pv {
namespace {

class PicturePool : public ::testing::Test {
 protected:
  void Provide(const std::string& name, int w, int h, Pixel colour = 0xFF0000) {
    h_.pictures.files[name + ".jpg"] = Surface(w, h, colour);
    h_.pictures.files[name + "_mask.jpg"] = Surface(w, h, 0x000000);
  }
  test::Harness h_;
  Context& cx = h_.cx;
};

TEST_F(PicturePool, TwelveLoadsTakeTheSlotsInOrderAndTheThirteenthIsRefused) {
  Provide("ball", 10, 10);
  std::array<Sprite, 13> sprites;
  for (int i = 0; i < 12; ++i) {
    ASSERT_TRUE(LoadSprite(cx, sprites[i], "ball"));
    EXPECT_EQ(sprites[i].Slot, i);
  }
  Sprite& last = sprites[12];
  last.Name = "old";
  last.Slot = 3;
  EXPECT_FALSE(LoadSprite(cx, last, "ball"));
  EXPECT_EQ(h_.dialogs.messages, std::vector<std::string>{"all pictureboxes are used up, cannot add ball"});
  EXPECT_EQ(last.Name, "old");
  EXPECT_EQ(last.Slot, 3);
  EXPECT_EQ(last.Width, 0);
}

TEST_F(PicturePool, ASlotFreedByStampingIsTheFirstTakenAgain) {
  Provide("ball", 10, 10);
  for (int loaded : {5, 12}) {  // slots 5..11 free, then all taken
    SCOPED_TRACE(loaded);
    cx.sprites.SlotInUse.fill(0);
    std::array<Sprite, 12> sprites;
    for (int i = 0; i < loaded; ++i) LoadSprite(cx, sprites[i], "ball");
    StampSpriteAndRelease(cx, sprites[4]);
    Sprite again;
    ASSERT_TRUE(LoadSprite(cx, again, "ball"));
    EXPECT_EQ(again.Slot, 4);
  }
}

TEST_F(PicturePool, SizesAndHalfSizesRoundHalvesToEven) {
  Provide("odd", 47, 45);
  Sprite s;
  s.Top = 7;
  s.Left = 9;
  ASSERT_TRUE(LoadSprite(cx, s, "odd"));
  EXPECT_EQ(s.Height, 45);
  EXPECT_EQ(s.Width, 47);
  EXPECT_EQ(s.HalfHeight, 22);
  EXPECT_EQ(s.HalfWidth, 24);
  EXPECT_EQ(s.Top, 7) << "loading does not place the sprite";
  EXPECT_EQ(s.Left, 9);
  EXPECT_EQ(s.Name, "odd");
}

TEST_F(PicturePool, MasksAreThresholdedToPureBlackAndWhite) {
  h_.pictures.files["noisy.jpg"] = Surface(2, 1, 0x112233);
  Surface mask(2, 1, 0xF0F4EE);
  mask.Set(1, 0, 0x0C0A10);
  h_.pictures.files["noisy_mask.jpg"] = mask;
  Sprite s;
  ASSERT_TRUE(LoadSprite(cx, s, "noisy"));
  EXPECT_EQ(cx.win.PBMask[s.Slot].At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(cx.win.PBMask[s.Slot].At(1, 0), 0u);
}

TEST_F(PicturePool, AMissingPictureOrMaskIsReportedByNameAndEndsTheActivity) {
  h_.pictures.files["nomask.jpg"] = Surface(5, 5, 0xFFFFFF);
  for (const char* name : {"absent", "nomask"}) {
    test::Harness fresh;
    fresh.pictures.files = h_.pictures.files;
    Sprite s;
    EXPECT_FALSE(LoadSprite(fresh.cx, s, name));
    ASSERT_EQ(fresh.dialogs.messages.size(), 1u) << name;
    EXPECT_NE(fresh.dialogs.messages[0].find(name), std::string::npos) << fresh.dialogs.messages[0];
    EXPECT_EQ(s.Width, 0) << "a sprite that failed to load has no size and draws nothing";
    EXPECT_EQ(fresh.cx.run.NextRequested, 1);
    EXPECT_EQ(fresh.cx.run.AbortWait, kTrue);
    Sprite another;
    LoadSprite(fresh.cx, another, "absent");
    EXPECT_EQ(fresh.dialogs.messages.size(), 1u) << "one message per activity";
  }
}

TEST_F(PicturePool, NoMaskLoadLeavesTheSlotsMaskAlone) {
  Provide("a", 4, 4);
  Sprite s;
  LoadSprite(cx, s, "a");
  cx.sprites.SlotInUse[s.Slot] = 0;
  cx.win.PBMask[s.Slot] = Surface(4, 4, 0x00FF00);
  Sprite t;
  ASSERT_TRUE(LoadSpriteNoMask(cx, t, "a"));
  EXPECT_EQ(t.Slot, s.Slot);
  EXPECT_EQ(cx.win.PBMask[t.Slot].At(0, 0), 0x00FF00u);
}

TEST_F(PicturePool, ScreenGridOfA1024By768Window) {
  ComputeScreenGrid(cx);
  const ScreenGrid& g = cx.sprites.Grid;
  EXPECT_EQ(g.ScreenWidthPx, 1024);
  EXPECT_EQ(g.ScreenHeightPx, 768);
  EXPECT_EQ(g.RowThird, 256);
  EXPECT_EQ(g.RowTwoThirds, 512);
  EXPECT_EQ(g.RowHalf, 384);
  EXPECT_EQ(g.RowQuarter, 192);
  EXPECT_EQ(g.RowThreeQuarters, 576);
  EXPECT_EQ(g.ColHalf, 512);
  EXPECT_EQ(g.ColQuarter, 256);
  EXPECT_EQ(g.ColThreeQuarters, 768);
}

TEST_F(PicturePool, ScreenGridRoundsOnceAtTheEnd) {
  h_.SetWindowSize(1366, 770);
  ComputeScreenGrid(cx);
  const ScreenGrid& g = cx.sprites.Grid;
  EXPECT_EQ(g.RowThird, 257);         // 256.67
  EXPECT_EQ(g.RowTwoThirds, 513);     // 513.33
  EXPECT_EQ(g.RowQuarter, 192);       // 192.5 -> even
  EXPECT_EQ(g.RowThreeQuarters, 578); // 577.5 -> even
  EXPECT_EQ(g.ColQuarter, 342);       // 341.5 -> even
  EXPECT_EQ(g.ColThreeQuarters, 1024);// 1024.5 -> even
}

TEST_F(PicturePool, ChangingTheLookOfASpriteThatNeverGotASlotChangesNothing) {
  Provide("b", 4, 4);
  Sprite never;
  never.AltName = "b";
  const Surface stage = cx.win.PBACK;
  ChangeSpritePicture(cx, never, "b");
  ToggleSpritePicture(cx, never);
  ReloadSpriteAtSlot(cx, never);
  EXPECT_EQ(never.Width, 0);
  EXPECT_EQ(cx.win.PBACK, stage);
}

TEST_F(PicturePool, RecordRoutines) {
  Sprite s;
  SetSpriteFlag(s);
  EXPECT_EQ(s.Flag, -1);
  ClearSpriteFlag(s);
  EXPECT_EQ(s.Flag, 0);
  SetSpriteAltName(s, "other");
  EXPECT_EQ(s.AltName, "other");
  SetSpriteValue(s, 120.5);
  EXPECT_EQ(s.Value, 120);
  IncrementValue(s.Top);
  EXPECT_EQ(s.Top, 1);
}

}  // namespace
}  // namespace pv
