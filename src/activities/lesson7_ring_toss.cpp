// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 20, Ring Toss: three pegs stand in a row of six places and a ring hangs above
// the first. Step carries the ring along; Select drops it, and over a free peg it slides
// down onto it. A round ends when every peg holds a ring.

#include <array>
#include <string>

#include "activities/activities.h"
#include "activities/activity_frame.h"
#include "activities/repetition_stage.h"
#include "runtime/shared_routines.h"
#include "sprites/drawing.h"
#include "sprites/movement.h"
#include "sprites/paths.h"
#include "sprites/picture_pool.h"
#include "sprites/stage.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

constexpr int kPlaces = 6;
constexpr int kPegs = 3;
constexpr int kRings = 4;
constexpr std::array<const char*, kRings> kRingColours{"red", "blue", "purple", "green"};
constexpr int kRestOnPeg = 70;    // a ring on a peg rests with its bottom this far below the peg's top
constexpr int kHangAbovePeg = 40;  // the ring in play hangs this far above the pegs

class RingToss {
 public:
  explicit RingToss(Context& cx) : cx_(cx), f_(cx) {}

  void Run() {
    BeginFrame(f_, "Lesson 7: Ring Toss");
    StartActivityMusic(f_, "ringtoss.mid");
    BeginRound();
    RunTurns(
        f_, [this] { return Active(); }, [this] { Step(); }, [this] { Drop(); });
    EndActivity(f_);
  }

 private:
  Sprite& Peg(int i) { return pegs_[i - 1]; }
  Sprite& Ring() { return rings_[ring_ - 1]; }
  Sprite& RingFront() { return fronts_[ring_ - 1]; }

  // The peg under the ring in play, or none at the places between the pegs.
  Sprite* PegUnderRing() {
    for (Sprite& peg : pegs_) {
      if (peg.SlotNumber == Ring().SlotNumber) return &peg;
    }
    return nullptr;
  }

  void BeginRound() {
    const ScreenGrid& g = cx_.sprites.Grid;
    // Eleven pictures a round: the stage and the pool start afresh.
    PrepareRepetitionStage(cx_);
    SetSlotLayout(cx_, "right", kPlaces);
    for (int i = 1; i <= kPegs; ++i) {
      LoadSprite(cx_, Peg(i), "aobj_ringtoss_base_low");
      DrawSpriteAtSlot(cx_, Peg(i), 0, g.RowHalf, 2 * i);
      SetSpriteValue(Peg(i), Peg(i).Top + kRestOnPeg);
      ClearSpriteFlag(Peg(i));
    }
    for (int i = 1; i <= kRings; ++i) {
      const std::string ring = std::string("aobj_ringtoss_") + kRingColours[i - 1];
      LoadSprite(cx_, rings_[i - 1], ring);
      LoadSprite(cx_, fronts_[i - 1], ring + "_cover");
    }
    LoadFrameSwitches(f_);
    // Centred on the quarter lines, standing on the upper quarter line.
    SetSwitchPicturePosition(f_.Left, g.ColQuarter - f_.Left.HalfWidth, g.RowQuarter - f_.Left.Height);
    SetSwitchPicturePosition(f_.Right, g.ColThreeQuarters - f_.Right.HalfWidth, g.RowQuarter - f_.Right.Height);
    ring_ = 1;
    restTop_ = Peg(1).Top - Ring().Height - kHangAbovePeg;
    DrawSpriteAtSlot(cx_, Ring(), 0, restTop_, 1);
    WaitSeconds(cx_, 0.5);
    PlaySoundAsync(cx_, "aobj_say_ringtoss.wav", "DONT_LOOP");
    cx_.win.LeftPressed = 0;
    cx_.win.RightPressed = 0;
    d_ = DelayCount(cx_, 4);
  }

  // Select over a free peg, Step anywhere else.
  ActiveSwitches Active() {
    const Sprite* peg = PegUnderRing();
    const bool freePeg = peg && peg->Flag == kFalse;
    return {!freePeg, freePeg};
  }

  void Step() {
    CountLeftPress(cx_);
    KeepMusicPlaying(cx_);
    PlaySoundAsync(cx_, "aobj_ringtoss_moving.wav", "DONT_LOOP");
    GlideToNextSlot(cx_, Ring(), d_);
  }

  void Drop() {
    CountRightPress(cx_);
    KeepMusicPlaying(cx_);
    Sprite* peg = PegUnderRing();
    if (!peg) {
      FallOffTheBottom();
    } else if (peg->Flag == kFalse) {
      LandOn(*peg);
    } else {
      // The peg is taken: the ring dips towards it and comes back up, still in play.
      PlaySoundAsync(cx_, "aobj_ringtoss_wrong.wav", "DONT_LOOP");
      MoveDownTo(cx_, Ring(), peg->Top - Ring().Height, d_);
      MoveUpTo(cx_, Ring(), restTop_, d_);
      CountInappropriateRightPress(cx_);
    }
  }

  void LandOn(Sprite& peg) {
    Sprite& ring = Ring();
    Sprite& front = RingFront();
    PlaySoundAsync(cx_, "aobj_ringtoss_fall.wav", "DONT_LOOP");
    // The ring slides down behind the peg, and its front half passes in front of it.
    while (ring.Top + ring.Height < peg.Value) {
      IncrementValue(ring.Top);
      front.Left = ring.Left;
      front.Top = ring.Top;
      DrawSpriteTrio(cx_, ring, peg, front);
      PaceStep(cx_, d_);
    }
    StopSound(cx_);
    PlaySoundSync(cx_, "aobj_ringtoss_hit.wav", "DONT_LOOP");
    StopSound(cx_);
    PlaySoundAsync(cx_, "aobj_say_very_good.wav", "DONT_LOOP");
    SetSpriteFlag(peg);
    for (Sprite& p : pegs_) {
      if (p.Flag == kFalse) {
        ring_ = ring_ % kRings + 1;
        DrawSpriteAtSlot(cx_, Ring(), 0, restTop_, 1);
        return;
      }
    }
    PlayReward(cx_);
    WaitSeconds(cx_, 1);
    if (!CompleteRepetition(f_)) BeginRound();
  }

  // No peg here: the ring falls off the bottom of the stage. The same ring then comes back
  // at the first place, so the student always sees the ring in play.
  void FallOffTheBottom() {
    Sprite& ring = Ring();
    CountInappropriateRightPress(cx_);
    PlaySoundAsync(cx_, "aobj_ringtoss_fall_long.wav", "DONT_LOOP");
    while (ring.Top < cx_.sprites.Grid.ScreenHeightPx) StepDown(cx_, ring, 1, d_);
    StopSound(cx_);
    DrawSpriteAtSlot(cx_, ring, 0, restTop_, 1);
  }

  Context& cx_;
  ActivityFrame f_;
  std::array<Sprite, kPegs> pegs_;
  std::array<Sprite, kRings> rings_, fronts_;
  int ring_ = 1;  // the ring in play: red, blue, purple, green
  int restTop_ = 0;
  double d_ = 0;
};

}  // namespace

const ActivityMedia& RingTossMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_ringtoss_base_low"}, {"aobj_ringtoss_red"}, {"aobj_ringtoss_red_cover"},
                   {"aobj_ringtoss_blue"}, {"aobj_ringtoss_blue_cover"}, {"aobj_ringtoss_purple"},
                   {"aobj_ringtoss_purple_cover"}, {"aobj_ringtoss_green"}, {"aobj_ringtoss_green_cover"}},
      .sounds = {"aobj_say_ringtoss.wav", "aobj_ringtoss_moving.wav", "aobj_ringtoss_fall.wav",
                 "aobj_ringtoss_hit.wav", "aobj_ringtoss_wrong.wav", "aobj_ringtoss_fall_long.wav",
                 "aobj_say_very_good.wav"},
      .music = "ringtoss.mid"};
  return media;
}

void RunRingToss(Context& cx) { RingToss(cx).Run(); }

}  // namespace pv
