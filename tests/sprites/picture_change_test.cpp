// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "stage_fixture.h"

namespace pv::test {
namespace {

// Slot 1 of one across a 40-wide stage is centred on x = 20.
constexpr int kSlotCentre = 20;

// Another shape than Holed, so that a mask of the wrong picture shows.
bool Striped(int x, int) { return x % 2 == 0; }

TEST(ChangeSpritePicture, SmallerPictureIsCentredOnTheSlotAndLeavesTheOldOneAround) {
  SpriteStage st;
  st.PaintScenery();
  Sprite s = st.LoadHoled("big", 10, 8, 1);
  st.AddPicture("small", ShapePicture(4, 4, Striped, 2), ShapeMask(4, 4, Striped));
  SetSlotLayout(st.cx, "right", 1);
  DrawSpriteAtSlot(st.cx, s, 0, 5, 1);
  ASSERT_EQ(s.Left, kSlotCentre - 5);
  Surface expected = st.cx.win.PBACK;

  ChangeSpritePicture(st.cx, s, "small");

  EXPECT_EQ(s.Name, "small");
  EXPECT_EQ(s.Width, 4);
  EXPECT_EQ(s.HalfWidth, 2);
  EXPECT_EQ(s.Left, kSlotCentre - 2);
  EXPECT_EQ(s.Top, 5);
  ComposeOnto(expected, ShapePicture(4, 4, Striped, 2), ShapeMask(4, 4, Striped), kSlotCentre - 2, 5,
              DrawMode::Masked);
  EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0) << "the big picture is not erased first";
  EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
}

using Swap = void (*)(Context&, Sprite&);

struct SwapCase {
  const char* name;
  Swap swap;
  DrawMode mode;
  bool loadsMask;
  bool atSlot;  // placed on its slot with the new half width, or drawn where it stands
};

// A sprite "a" (6 x 5) with AltName "b" (4 x 3, another shape) swaps to b and back.
TEST(SwapPicture, TwoCallsBringTheFirstPictureBack) {
  const SwapCase cases[] = {
      {"ToggleSpritePicture", ToggleSpritePicture, DrawMode::Opaque, false, true},
      {"ReloadSpriteAtSlot", ReloadSpriteAtSlot, DrawMode::Masked, true, true},
      {"ReloadSpriteInPlace", ReloadSpriteInPlace, DrawMode::Masked, true, false},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteStage st;
    st.PaintScenery();
    const Surface pictureA = ShapePicture(6, 5, Holed, 1), maskA = ShapeMask(6, 5, Holed);
    const Surface pictureB = ShapePicture(4, 3, Striped, 2), maskB = ShapeMask(4, 3, Striped);
    st.AddPicture("a", pictureA, maskA);
    st.AddPicture("b", pictureB, maskB);
    Sprite s;
    ASSERT_TRUE(LoadSprite(st.cx, s, "a"));
    SetSpriteAltName(s, "b");
    SetSlotLayout(st.cx, "right", 1);
    DrawSpriteAtSlot(st.cx, s, 0, 7, 1);
    const int startLeft = s.Left;

    struct Expect {
      const char *name, *altName;
      const Surface &picture, &mask;
      int halfWidth;
    };
    for (const Expect& e : {Expect{"b", "a", pictureB, maskB, 2}, Expect{"a", "b", pictureA, maskA, 3}}) {
      SCOPED_TRACE(e.name);
      Surface expected = st.cx.win.PBACK;
      c.swap(st.cx, s);
      EXPECT_EQ(s.Name, e.name);
      EXPECT_EQ(s.AltName, e.altName);
      EXPECT_EQ(s.Width, e.picture.Width());
      EXPECT_EQ(s.Height, e.picture.Height());
      EXPECT_EQ(s.HalfWidth, e.halfWidth);
      EXPECT_EQ(st.cx.win.PBPic[s.Slot], e.picture);
      if (c.loadsMask) {
        EXPECT_EQ(st.cx.win.PBMask[s.Slot], e.mask);
      } else {
        EXPECT_EQ(st.cx.win.PBMask[s.Slot], maskA) << "only the picture is loaded";
      }
      EXPECT_EQ(s.Left, c.atSlot ? kSlotCentre - e.halfWidth : startLeft);
      EXPECT_EQ(s.Top, 7);
      ComposeOnto(expected, e.picture, e.mask, s.Left, s.Top, c.mode);
      EXPECT_EQ(Differences(st.cx.win.PBACK, expected), 0);
    }
  }
}

}  // namespace
}  // namespace pv::test
