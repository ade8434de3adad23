// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/switch_pictures.h"

#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace pv::test {
namespace {

const char* const kPictures[] = {
    "aobj_switch_red.jpg",    "aobj_switch_blue.jpg",   "aobj_switch_green.jpg",     "aobj_switch_purple.jpg",
    "aobj_switch_yellow.jpg", "aobj_switch_orange.jpg", "aobj_switch_pink.jpg",      "aobj_switch_mask.jpg",
    "aobj_switch_space_bar.jpg", "aobj_switch_space_bar_mask.jpg", "aobj_switch_enter_key.jpg",
    "aobj_switch_enter_key_mask.jpg",
};

// Every switch picture in the program folder, each in its own colour.
void AddSwitchPictures(SpriteStage& st) {
  int n = 0;
  for (const char* name : kPictures) {
    ++n;
    const bool mask = std::string(name).find("mask") != std::string::npos;
    st.h.pictures.files[st.cx.InMediaFolder(name)] =
        mask ? ShapeMask(7, 5, Holed) : ShapePicture(7, 5, Holed, n);
  }
}

struct ChoiceCase {
  int left, right;
  const char *leftPicture, *leftSound, *rightPicture, *rightSound;
};

TEST(SwitchPictures, ChoicesLoadTheirPicturesAndPressSounds) {
  const ChoiceCase cases[] = {
      {2, 3, "aobj_switch_red.jpg", "aobj_switch_press_red.wav", "aobj_switch_blue.jpg", "aobj_switch_press_blue.wav"},
      {4, 4, "aobj_switch_green.jpg", "aobj_switch_press_green.wav", "aobj_switch_green.jpg",
       "aobj_switch_press_green.wav"},
      {5, 6, "aobj_switch_purple.jpg", "aobj_switch_press_purple.wav", "aobj_switch_yellow.jpg",
       "aobj_switch_press_yellow.wav"},
      {7, 8, "aobj_switch_orange.jpg", "aobj_switch_press_orange.wav", "aobj_switch_pink.jpg",
       "aobj_switch_press_pink.wav"},
      {9, 9, "aobj_switch_space_bar.jpg", "aobj_switch_space_bar.wav", "aobj_switch_enter_key.jpg",
       "aobj_switch_enter_key.wav"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.leftPicture);
    SpriteStage st;
    AddSwitchPictures(st);
    st.cx.settings.LeftSwitchImage = static_cast<std::int16_t>(c.left);
    st.cx.settings.RightSwitchImage = static_cast<std::int16_t>(c.right);
    SwitchPicture left, right;
    left.Shown = right.Shown = kTrue;
    LoadSwitchPictures(st.cx, left, right);
    EXPECT_EQ(left.PressSound, c.leftSound);
    EXPECT_EQ(right.PressSound, c.rightSound);
    EXPECT_EQ(st.cx.win.PBSwitchLeft, st.h.pictures.files[st.cx.InMediaFolder(c.leftPicture)]);
    EXPECT_EQ(st.cx.win.PBSwitchRight, st.h.pictures.files[st.cx.InMediaFolder(c.rightPicture)]);
    EXPECT_EQ(left.Width, 7);
    EXPECT_EQ(left.Height, 5);
    EXPECT_EQ(left.HalfHeight, 2);  // 2.5 rounds to even
    EXPECT_EQ(left.HalfWidth, 4);  // 3.5 rounds to even
    EXPECT_EQ(left.Shown, kFalse);
    EXPECT_EQ(right.Shown, kFalse);
    EXPECT_TRUE(st.h.dialogs.messages.empty());
  }
}

TEST(SwitchPictures, ShowTwiceHideOnceRestoresTheStageExactly) {
  SpriteStage st;
  st.PaintScenery();
  AddSwitchPictures(st);
  SwitchPicture left, right;
  LoadSwitchPictures(st.cx, left, right);
  SetSwitchPicturePosition(left, 5, 6);
  SetSwitchPicturePosition(right, 25, 6);
  const Surface before = st.cx.win.PBACK;

  ShowSwitchLeft(st.cx, left);
  Surface shown = before;
  ComposeOnto(shown, st.cx.win.PBSwitchLeft, st.cx.win.PBSwitchMaskLeft, 5, 6, DrawMode::Masked);
  EXPECT_EQ(Differences(st.cx.win.PBACK, shown), 0);
  EXPECT_EQ(left.Shown, kTrue);
  ShowSwitchLeft(st.cx, left);
  EXPECT_EQ(Differences(st.cx.win.PBACK, shown), 0);
  HideSwitchLeft(st.cx, left);
  EXPECT_EQ(Differences(st.cx.win.PBACK, before), 0);
  EXPECT_EQ(left.Shown, kFalse);

  HideSwitchRight(st.cx, right);  // never shown
  EXPECT_EQ(Differences(st.cx.win.PBACK, before), 0);
  EXPECT_EQ(Differences(st.mirror.screen, st.cx.win.PBACK), 0);
}

TEST(SwitchPictures, APicturePlacedPartlyOffTheStageIsMovedInAsLittleAsNeeded) {
  // Stage 40 x 30, pictures 7 x 5.
  struct Case {
    int left, top, drawnLeft, drawnTop;
  };
  const Case cases[] = {
      {5, 6, 5, 6},     {33, 25, 33, 25},  // inside, up to the far corner: where placed
      {35, 27, 33, 25}, {36, 6, 33, 6},    // over the right and bottom edges
      {-3, 10, 0, 10},  {10, -2, 10, 0},   // over the left and top edges
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
    SpriteStage st;
    st.PaintScenery();
    AddSwitchPictures(st);
    SwitchPicture left, right;
    LoadSwitchPictures(st.cx, left, right);
    SetSwitchPicturePosition(left, c.left, c.top);
    const Surface before = st.cx.win.PBACK;
    ShowSwitchLeft(st.cx, left);
    Surface shown = before;
    ComposeOnto(shown, st.cx.win.PBSwitchLeft, st.cx.win.PBSwitchMaskLeft, c.drawnLeft, c.drawnTop, DrawMode::Masked);
    EXPECT_EQ(Differences(st.cx.win.PBACK, shown), 0);
    EXPECT_EQ(left.Left, c.drawnLeft);
    EXPECT_EQ(left.Top, c.drawnTop);
    HideSwitchLeft(st.cx, left);
    EXPECT_EQ(Differences(st.cx.win.PBACK, before), 0);
  }
}

TEST(SwitchPictures, NoneDrawsNothingEvenWhenShown) {
  SpriteStage st;
  st.PaintScenery();
  AddSwitchPictures(st);
  SwitchPicture left, right;
  LoadSwitchPictures(st.cx, left, right);  // a picture and mask of an earlier activity
  st.cx.settings.LeftSwitchImage = 1;
  st.h.pictures.loaded.clear();
  LoadSwitchPictures(st.cx, left, right);
  EXPECT_EQ(left.PressSound, "none");
  EXPECT_EQ(left.Width, 0);
  EXPECT_EQ(st.h.pictures.loaded.size(), 2u) << "only the right picture and mask";
  const Surface before = st.cx.win.PBACK;
  const std::size_t presents = st.mirror.rects.size();
  ShowSwitchLeft(st.cx, left);
  EXPECT_EQ(Differences(st.cx.win.PBACK, before), 0);
  EXPECT_EQ(st.mirror.rects.size(), presents);
}

TEST(SwitchPictures, ChoiceOutsideTheTableLoadsNothingAndKeepsTheSound) {
  SpriteStage st;
  AddSwitchPictures(st);
  st.cx.settings.LeftSwitchImage = 12;
  st.cx.settings.RightSwitchImage = 0;
  SwitchPicture left, right;
  left.PressSound = "kept.wav";
  LoadSwitchPictures(st.cx, left, right);
  EXPECT_EQ(left.PressSound, "kept.wav");
  EXPECT_TRUE(st.h.pictures.loaded.empty());
}

TEST(SwitchPictures, MissingPictureIsReportedByName) {
  SpriteStage st;
  SwitchPicture left, right;
  LoadSwitchPictures(st.cx, left, right);
  ASSERT_EQ(st.h.dialogs.messages.size(), 1u) << "one message per activity";
  EXPECT_NE(st.h.dialogs.messages[0].find("aobj_switch_red.jpg"), std::string::npos);
  EXPECT_EQ(st.cx.run.NextRequested, 1);
}

}  // namespace
}  // namespace pv::test
