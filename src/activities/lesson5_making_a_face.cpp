// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 14, Making a Face: a face without features, and above it a row of a mouth, a nose
// and eyes. The student steps the pointer to a feature and selects it, and it moves onto
// the face; when all three are on, the face is complete and a new one begins.

#include <array>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/lesson5_placing.h"
#include "activities/step_scanning.h"
#include "base/rounding.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/picture_pool.h"
#include "sprites/scan_pointer.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr std::array<const char*, 3> kFeatures{"aobj_face_mouth", "aobj_face_nose", "aobj_face_eyes"};
// How far below the face's top each feature sits: mouth, nose, eyes.
constexpr std::array<int, 3> kFeatureDrop{220, 110, 50};
constexpr int kFaceLift = 30;  // pixels between the face and the bottom edge
constexpr int kRowGap = 15;    // pixels between the arrow and the row

class MakingAFace {
 public:
  explicit MakingAFace(Context& cx) : cx_(cx), f_(cx), game_(f_, CarrySound::DrumRollThenCymbal) {}

  void Run() {
    SetUp();
    if (WaitForFirstStep(f_)) {
      game_.FirstStep();
      RunTurns(
          f_, [this] { return game_.Active(); }, [this] { game_.Step(); },
          [this] {
            if (game_.Select()) FaceComplete();
          });
    }
    EndActivity(f_, true);
  }

 private:
  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", 3);
    InitScanPointer(cx_);
    StartActivityMusic(f_, "face.mid");
    game_.items.resize(kFeatures.size());
    for (int i = 1; i <= 3; ++i) LoadSprite(cx_, game_.Item(i), kFeatures[i - 1]);
    LoadSpriteNoMask(cx_, face_, "aobj_face");
    DrawSpriteOpaqueAtSlot(cx_, face_, 0, g.ScreenHeightPx - face_.Height - kFaceLift, 2);
    SaveBackground(cx_);
    for (int i = 1; i <= 3; ++i) {
      DrawSpriteAtSlot(cx_, game_.Item(i), 0, ScanRowTop(cx_, kRowGap), i);
      AddScanTarget(cx_, game_.Item(i));
    }
    for (int i = 1; i <= 3; ++i) {
      const Sprite& feature = game_.Item(i);
      // Centred on the face; computed in floating point and rounded once.
      const double left = face_.Left + face_.Width / 2.0 - feature.Width / 2.0;
      game_.destinations.push_back({Round16(left), face_.Top + kFeatureDrop[i - 1]});
    }
    game_.MarkAllUnplaced();
    LoadFrameSwitches(f_);
    CentreSwitchPicture(f_.Left, g.ColQuarter, g.RowHalf);
    CentreSwitchPicture(f_.Right, g.ColThreeQuarters, g.RowHalf);
    KeepFrameSwitchesClearOfScanning(f_, {SpriteRect(face_)});
    BeginFrame(f_, "Lesson 5: Making a Face");
    PlaySoundSync(cx_, "aobj_say_face.wav", "DONT_LOOP");
    game_.delay = DelayCount(cx_, 7);
  }

  void FaceComplete() {
    PlayReward(cx_);
    if (CompleteRepetition(f_)) {
      WaitSeconds(cx_, 1);
      return;
    }
    WaitSeconds(cx_, 2);
    // A new face: the features go back to the row; the pointer returns with the next Step.
    for (int i = 1; i <= 3; ++i) {
      Sprite& feature = game_.Item(i);
      PlaceSpriteAtSlot(cx_, feature, 0, ScanRowTop(cx_, kRowGap), i);
    }
    game_.MarkAllUnplaced();
    FillWholeStage(cx_, 0);
    ChangeSpritePictureOpaque(cx_, face_, "aobj_face");
    SaveBackground(cx_);
    for (int i = 1; i <= 3; ++i) ChangeSpritePicture(cx_, game_.Item(i), kFeatures[i - 1]);
  }

  Context& cx_;
  ActivityFrame f_;
  PlacingGame game_;
  Sprite face_;
};

}  // namespace

const ActivityMedia& MakingAFaceMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_face"}, {"aobj_face_eyes"}, {"aobj_face_nose"}, {"aobj_face_mouth"}},
      .sounds = {"aobj_say_face.wav", "aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav",
                 "aobj_level1_drumroll.wav", "aobj_buttons_harp.wav", "aobj_level1_cymbal.wav"},
      .music = "face.mid"};
  return media;
}

void RunMakingAFace(Context& cx) { MakingAFace(cx).Run(); }

}  // namespace pv
