// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 10, Alligator Game: three alligators sit in a row and one of them is raised with
// its mouth open. Step moves the hammer one place on; Select brings it down, and over the
// open alligator smashes it, whereupon another one rises.

#include <array>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/lesson4_turns.h"
#include "activities/random_helpers.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr int kHammerLift = 40;  // pixels between the raised alligator and the resting hammer
constexpr double kLoweredShare = 0.3;  // part of a lowered alligator that still shows
constexpr int kSmashesPerRepetition = 3;

class AlligatorGame {
 public:
  explicit AlligatorGame(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    SetUp();
    RunStepThenActTurns(f_, {
                                [this] { return hammer_.SlotNumber == raised_; },
                                [this] { Step(); },
                                [this](bool hit) { Smash(hit); },
                                {},
                                [this] {
                                  if (f_.Finished) PlayReward(cx_);
                                },
                            });
    EndActivity(f_);
  }

 private:
  Sprite& Gator(int i) { return gators_[i - 1]; }
  int RaisedTop(const Sprite& s) const { return cx_.sprites.Grid.ScreenHeightPx - s.Height; }
  int LoweredTop(const Sprite& s) const {
    return cx_.sprites.Grid.ScreenHeightPx - static_cast<int>(s.Height * kLoweredShare);
  }
  int RandomGator() { return RandomInt(cx_, 3, 1); }

  void SetUp() {
    const ScreenGrid& g = cx_.sprites.Grid;
    SetSlotLayout(cx_, "right", 3);
    StartActivityMusic(f_, "smash_pegs.mid");
    PlaySoundAsync(cx_, "aobj_say_smash_pegs.wav", "DONT_LOOP");
    LoadSpriteNoMask(cx_, hammer_, "aobj_bigpeg_hammer");
    static constexpr std::array<const char*, 3> kColours{"green", "orange", "blue"};
    for (int i = 1; i <= 3; ++i) {
      const std::string colour = kColours[i - 1];
      LoadSpriteNoMask(cx_, Gator(i), "aobj_gator_" + colour + "_closed");
      SetSpriteAltName(Gator(i), "aobj_gator_" + colour + "_open");
    }
    raised_ = RandomGator();
    for (int i = 1; i <= 3; ++i) {
      Sprite& gator = Gator(i);
      if (i == raised_) {
        DrawSpriteOpaqueAtSlot(cx_, gator, 0, RaisedTop(gator), i);
        ToggleSpritePicture(cx_, gator);  // mouth open
      } else {
        DrawSpriteOpaqueAtSlot(cx_, gator, 0, LoweredTop(gator), i);
      }
    }
    // The hammer never starts over the raised alligator.
    restTop_ = RaisedTop(Gator(raised_)) - hammer_.Height - kHammerLift;
    DrawSpriteOpaqueAtSlot(cx_, hammer_, 0, restTop_, raised_ == 1 ? 2 : 1);
    LoadFrameSwitches(f_);
    SetSwitchPicturePosition(f_.Left, g.ColQuarter - f_.Left.HalfWidth, g.RowQuarter);
    SetSwitchPicturePosition(f_.Right, g.ColThreeQuarters - f_.Right.HalfWidth, g.RowQuarter);
    // The hammer moves to every place of its row; the raised alligator is the target.
    KeepFrameSwitchesClear(f_, {SpriteRow(cx_, hammer_), SpriteRow(cx_, Gator(raised_))});
    BeginFrame(f_, StageTitle(cx_, "Lesson 4: Alligator Game - Stage "));
    d_ = DelayCount(cx_, 3);
  }

  void Step() {
    PlaySoundAsync(cx_, "aobj_bigpeg_boink.wav", "DONT_LOOP");
    GlideToNextSlotOpaque(cx_, hammer_, d_ * 2);
  }

  void Smash(bool hit) {
    Sprite& gator = Gator(raised_);
    PlaySoundAsync(cx_, "aobj_bigpeg_hit.wav", "DONT_LOOP");
    MoveDownToOpaque(cx_, hammer_, RaisedTop(gator) - hammer_.Height + 2, d_ / 2);
    if (hit) {
      StopSound(cx_);
      ToggleSpritePicture(cx_, gator);  // mouth closed
      PlaySoundSync(cx_, "aobj_bigpeg_smash.wav", "DONT_LOOP");
      PlaySoundAsync(cx_, "aobj_bigpeg_peg_down.wav", "DONT_LOOP");
      MoveDownToOpaque(cx_, gator, LoweredTop(gator), d_ / 2);
    }
    MoveUpToAdditive(cx_, hammer_, restTop_, d_ / 2);
    if (!hit) return;
    // A new alligator rises, never the one just smashed.
    const int smashed = raised_;
    do {
      raised_ = RandomGator();
    } while (raised_ == smashed);
    Sprite& next = Gator(raised_);
    PlaySoundAsync(cx_, "aobj_bigpeg_peg_up.wav", "DONT_LOOP");
    MoveUpToAdditive(cx_, next, RaisedTop(next), d_ / 2);
    ToggleSpritePicture(cx_, next);  // mouth open
    CompleteRepetition(f_, kSmashesPerRepetition);
  }

  Context& cx_;
  ActivityFrame f_;
  Sprite hammer_;
  std::array<Sprite, 3> gators_;
  int raised_ = 1;
  int restTop_ = 0;
  double d_ = 0;
};

}  // namespace

const ActivityMedia& AlligatorGameMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_gator_green_closed"}, {"aobj_gator_green_open"}, {"aobj_gator_orange_closed"},
                   {"aobj_gator_orange_open"}, {"aobj_gator_blue_closed"}, {"aobj_gator_blue_open"},
                   {"aobj_bigpeg_hammer"}},
      .sounds = {"aobj_say_smash_pegs.wav", "aobj_bigpeg_boink.wav", "aobj_bigpeg_hit.wav",
                 "aobj_bigpeg_smash.wav", "aobj_bigpeg_peg_down.wav", "aobj_bigpeg_peg_up.wav"},
      .music = "smash_pegs.mid"};
  return media;
}

void RunAlligatorGame(Context& cx) { AlligatorGame(cx).Run(); }

}  // namespace pv
