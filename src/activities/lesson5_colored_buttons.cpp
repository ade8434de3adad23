// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 15, Colored Buttons: a board with six places and, above it, six coloured
// buttons. The student steps the pointer to a button and selects it, and it flies to its
// place on the board; when the board is full, the buttons come back for another round.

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

struct ButtonPlace {
  const char* picture;
  Destination offset;  // from the board's left and top
};

constexpr std::array<ButtonPlace, 6> kButtons{{
    {"aobj_covers_blue", {104, 28}},
    {"aobj_covers_green", {268, 26}},
    {"aobj_covers_purple", {28, 164}},
    {"aobj_covers_orange", {262, 304}},
    {"aobj_covers_yellow", {107, 301}},
    {"aobj_covers_red", {347, 167}},
}};
constexpr int kBoardLift = 60;  // pixels between the board and the bottom edge
constexpr int kRowGap = 15;

class ColoredButtons {
 public:
  explicit ColoredButtons(Context& cx) : cx_(cx), f_(cx), game_(f_, CarrySound::Harp) {}

  void Run() {
    SetUpOnce();
    if (BeginRepetition()) {
      RunTurns(
          f_, [this] { return game_.Active(); }, [this] { game_.Step(); },
          [this] {
            if (game_.Select()) BoardFull();
          });
    }
    EndActivity(f_, true);
  }

 private:
  void SetUpOnce() {
    SetSlotLayout(cx_, "right", static_cast<int>(kButtons.size()));
    InitScanPointer(cx_);
    StartActivityMusic(f_, "buttons.mid");
    game_.items.resize(kButtons.size());
    for (int i = 1; i <= static_cast<int>(kButtons.size()); ++i) LoadSprite(cx_, game_.Item(i), kButtons[i - 1].picture);
    LoadSpriteNoMask(cx_, board_, "aobj_covers");
    LoadFrameSwitches(f_);
    BeginFrame(f_, "Lesson 5: Colored Buttons");
  }

  // The board with the buttons in the row, then the Step press that shows the pointer.
  // False when the activity was left meanwhile.
  bool BeginRepetition() {
    const ScreenGrid& g = cx_.sprites.Grid;
    const bool first = !begun_;
    begun_ = true;
    DrawSpriteOpaqueAt(cx_, board_, Round16((g.ScreenWidthPx - board_.Width) / 2.0),
                       g.ScreenHeightPx - board_.Height - kBoardLift);
    SaveBackground(cx_);
    for (int i = 1; i <= static_cast<int>(kButtons.size()); ++i) {
      DrawSpriteAtSlot(cx_, game_.Item(i), 0, ScanRowTop(cx_, kRowGap), i);
      if (first) AddScanTarget(cx_, game_.Item(i));
    }
    CentreSwitchPicture(f_.Left, g.ColQuarter, g.RowHalf);
    CentreSwitchPicture(f_.Right, g.ColThreeQuarters, g.RowHalf);
    KeepFrameSwitchesClearOfScanning(f_, {SpriteRect(board_)});
    if (first) PlaySoundSync(cx_, "aobj_say_buttons.wav", "DONT_LOOP");
    game_.delay = DelayCount(cx_, 8);
    game_.destinations.clear();
    for (const ButtonPlace& b : kButtons) {
      game_.destinations.push_back({board_.Left + b.offset.left, board_.Top + b.offset.top});
    }
    game_.MarkAllUnplaced();
    if (!(first ? WaitForFirstStep(f_) : WaitForFirstStepAfterAction(f_))) return false;
    game_.FirstStep();
    return true;
  }

  void BoardFull() {
    PlayReward(cx_);
    if (CompleteRepetition(f_)) {
      WaitSeconds(cx_, 2);
      return;
    }
    BringScanIndexToFirst(cx_);
    WaitSeconds(cx_, 3);
    BeginRepetition();
  }

  Context& cx_;
  ActivityFrame f_;
  PlacingGame game_;
  Sprite board_;
  bool begun_ = false;
};

}  // namespace

const ActivityMedia& ColoredButtonsMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_covers"}, {"aobj_covers_blue"}, {"aobj_covers_green"}, {"aobj_covers_purple"},
                   {"aobj_covers_orange"}, {"aobj_covers_yellow"}, {"aobj_covers_red"}},
      .sounds = {"aobj_say_buttons.wav", "aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav",
                 "aobj_level1_drumroll.wav", "aobj_buttons_harp.wav", "aobj_level1_cymbal.wav"},
      .music = "buttons.mid"};
  return media;
}

void RunColoredButtons(Context& cx) { ColoredButtons(cx).Run(); }

}  // namespace pv
