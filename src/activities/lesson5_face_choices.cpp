// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 16, Make a Face with Choices: the face is built feature by feature. For the eyes,
// then the nose, then the mouth, three choices stand in the row; the student steps to one
// and selects it, and it moves onto the face. Every choice is a good one.

#include <array>
#include <string>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/repetition_stage.h"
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

constexpr int kChoices = 3;
constexpr int kFeatures = 3;
constexpr std::array<const char*, kFeatures> kFeatureNames{"eyes", "nose", "mouth"};
// How far below the face's top each feature sits: eyes, nose, mouth.
constexpr std::array<int, kFeatures> kFeatureDrop{56, 147, 231};
constexpr int kFaceLift = 60;
constexpr int kRowGap = 15;

std::string ChoicePicture(int feature, int choice) {
  return std::string("aobj_cartoon_") + kFeatureNames[feature - 1] + "_" + std::to_string(choice);
}

class MakeAFaceWithChoices {
 public:
  explicit MakeAFaceWithChoices(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    BeginFrame(f_, "Lesson 5: Make a Face with Choices");
    StartActivityMusic(f_, "cartoon.mid");
    if (BeginRepetition()) {
      RunTurns(
          f_, [] { return ActiveSwitches{true, true}; }, [this] { Step(); }, [this] { Choose(); });
    }
    if (cx_.run.NextRequested == 1) WaitSeconds(cx_, 2);
    EndActivity(f_, true);
  }

 private:
  Sprite& Choice(int i) { return choices_[i - 1]; }

  // A face without features and the three eyes to choose from, then the Step press that
  // shows the pointer. False when the activity was left meanwhile.
  bool BeginRepetition() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", kChoices);
    InitScanPointer(cx_);
    for (int i = 1; i <= kChoices; ++i) {
      LoadSprite(cx_, Choice(i), ChoicePicture(1, i));
      DrawSpriteAtSlot(cx_, Choice(i), 0, ScanRowTop(cx_, kRowGap), i);
      AddScanTarget(cx_, Choice(i));
    }
    LoadSpriteNoMask(cx_, face_, "aobj_cartoon_face");
    DrawSpriteOpaqueAt(cx_, face_, Round16((g.ScreenWidthPx - face_.Width) / 2.0),
                       g.ScreenHeightPx - face_.Height - kFaceLift);
    StampSprite(cx_, face_);
    LoadFrameSwitches(f_);
    CentreSwitchPicture(f_.Left, g.ColQuarter, g.RowHalf);
    CentreSwitchPicture(f_.Right, g.ColThreeQuarters, g.RowHalf);
    KeepFrameSwitchesClearOfScanning(f_, {SpriteRect(face_)});
    PlaySoundSync(cx_, "aobj_say_face.wav", "DONT_LOOP");
    feature_ = 1;
    d_ = DelayCount(cx_, 8);
    const bool first = !begun_;
    begun_ = true;
    if (!(first ? WaitForFirstStep(f_) : WaitForFirstStepAfterAction(f_))) return false;
    CountLeftPress(cx_);
    ShowPointerOnFirstChoice();
    return true;
  }

  void ShowPointerOnFirstChoice() {
    ShowScanPointer(cx_);
    PlaySoundAsync(cx_, "aobj_scan_good_beep.wav", "DONT_LOOP");
    EndPress(f_);
  }

  void Step() {
    CountLeftPress(cx_);
    KeepMusicPlaying(cx_);
    NextScanTarget(cx_);
    ShowScanPointer(cx_);
    PlaySoundAsync(cx_, "aobj_scan_good_beep.wav", "DONT_LOOP");
  }

  void Choose() {
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    HideScanPointer(cx_);
    Sprite& chosen = Choice(cx_.sprites.ScanIndex);
    PlaySoundAsync(cx_, "aobj_level1_drumroll.wav", "LOOP");
    const double left = face_.Left + face_.HalfWidth - chosen.HalfWidth;
    CarryTo(cx_, chosen, Round16(left), face_.Top + kFeatureDrop[feature_ - 1], d_);
    StampSprite(cx_, chosen);
    StopSound(cx_);
    PlaySoundSync(cx_, "aobj_level1_cymbal.wav", "DONT_LOOP");
    StopSound(cx_);
    ++feature_;
    // The row is cleared: the chosen record goes back to its place, undrawn.
    PlaceSpriteAtSlot(cx_, chosen, 0, ScanRowTop(cx_, kRowGap), cx_.sprites.ScanIndex);
    for (int i = 1; i <= kChoices; ++i) FillSpriteRect(cx_, Choice(i), 0);
    if (feature_ > kFeatures) {
      FaceComplete();
      return;
    }
    for (int i = 1; i <= kChoices; ++i) ChangeSpritePicture(cx_, Choice(i), ChoicePicture(feature_, i));
    BringScanIndexToFirst(cx_);
    // The pointer comes back with a Step press, which is not counted.
    if (WaitForFirstStepAfterAction(f_)) ShowPointerOnFirstChoice();
  }

  void FaceComplete() {
    PlayReward(cx_);
    WaitSeconds(cx_, 2);
    FillWholeStage(cx_, 0);
    HideScanPointer(cx_);
    if (CompleteRepetition(f_)) return;
    PrepareRepetitionStage(cx_);
    BeginRepetition();
  }

  Context& cx_;
  ActivityFrame f_;
  std::array<Sprite, kChoices> choices_;
  Sprite face_;
  int feature_ = 1;  // 1 eyes, 2 nose, 3 mouth
  double d_ = 0;
  bool begun_ = false;
};

}  // namespace

const ActivityMedia& MakeAFaceWithChoicesMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_cartoon_face"}, {"aobj_cartoon_eyes_1"}, {"aobj_cartoon_eyes_2"},
                   {"aobj_cartoon_eyes_3"}, {"aobj_cartoon_nose_1"}, {"aobj_cartoon_nose_2"},
                   {"aobj_cartoon_nose_3"}, {"aobj_cartoon_mouth_1"}, {"aobj_cartoon_mouth_2"},
                   {"aobj_cartoon_mouth_3"}},
      .sounds = {"aobj_say_face.wav", "aobj_scan_good_beep.wav", "aobj_level1_drumroll.wav",
                 "aobj_level1_cymbal.wav"},
      .music = "cartoon.mid"};
  return media;
}

void RunMakeAFaceWithChoices(Context& cx) { MakeAFaceWithChoices(cx).Run(); }

}  // namespace pv
