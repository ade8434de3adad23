// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame that every activity of Lessons 3 to 7 runs in: set-up, turn loop, repetition
// end, end steps. An activity keeps one ActivityFrame for the time it runs and builds its
// script from these pieces; RunTurns is the whole turn loop for the activities whose turns
// are all alike.
//
// A typical activity:
//
//   ActivityFrame f(cx);
//   ... load, place and draw its pictures, SaveBackground / StampSprite ...
//   StartActivityMusic(f, "circus.mid");
//   PlaySoundAsync(cx, "aobj_say_kick_ball.wav", "DONT_LOOP");
//   LoadFrameSwitches(f);
//   CentreSwitchPicture(f.Left, grid.ColQuarter, grid.RowQuarter);
//   CentreSwitchPicture(f.Right, grid.ColThreeQuarters, grid.RowQuarter);
//   BeginFrame(f, "Lesson 3: Soccer");
//   RunTurns(f, [&] { return ActiveSwitches{ballLeft, !ballLeft}; }, onStep, onSelect);
//   EndActivity(f);

#include <functional>
#include <string>
#include <vector>

#include "state/context.h"
#include "sprites/sprite.h"
#include "sprites/switch_pictures.h"

namespace pv {

struct ActivityFrame {
  explicit ActivityFrame(Context& context) : cx(context) {}
  ActivityFrame(const ActivityFrame&) = delete;
  ActivityFrame& operator=(const ActivityFrame&) = delete;

  Context& cx;
  // The switch pictures passed to every WaitForSwitch.
  SwitchPicture Left;
  SwitchPicture Right;
  // Set when the last repetition is complete: the turn loop ends after the press.
  bool Finished = false;
};

// Which switches fit the activity's state at this turn (they drive the prompts).
struct ActiveSwitches {
  bool left = false;
  bool right = false;
};

// --- Set-up ---

// MusicFileName = midiFile; StartMusic.
void StartActivityMusic(ActivityFrame& f, const std::string& midiFile);
// LoadSwitchPictures for f.Left and f.Right (place them afterwards).
void LoadFrameSwitches(ActivityFrame& f);
// SetSwitchPicturePosition so that the picture's centre is at (centreX, centreY).
void CentreSwitchPicture(SwitchPicture& p, int centreX, int centreY);
// The sprite's rectangle on the stage.
Rect SpriteRect(const Sprite& s);
// The band across the whole stage at the height of a sprite that moves from side to side.
Rect SpriteRow(const Context& cx, const Sprite& s);
// The switch pictures moved by the least distance, each, so that they cover none of these
// rectangles: the things the student acts on.
void KeepFrameSwitchesClear(ActivityFrame& f, const std::vector<Rect>& objects);
// The same for a step-scanning game: clear of every choice the pointer steps through (the
// scan targets added so far), of each place the pointer stands at, and of these.
void KeepFrameSwitchesClearOfScanning(ActivityFrame& f, std::vector<Rect> objects);
// BeginActivityRecord(title); LeftPressed = RightPressed = 0; Finished = false.
void BeginFrame(ActivityFrame& f, const std::string& title);

// --- One turn ---

// True while the turn loop goes on: NextRequested is 0 and the last repetition is not done.
bool TurnLoopGoesOn(const ActivityFrame& f);
// Lets window events run; sets LeftSwitchActive and RightSwitchActive; WaitForSwitch.
// Returns false when the loop must be left ("Next" or "Activities", before or after the wait).
// With automatic scanning (RunState::AutomaticScanSeconds) a press of either switch comes
// back as Select, and the interval running out as Step with RunState::AutomaticStep set:
// the activity's Step action then runs as for a press, but is not counted.
bool AwaitPress(ActivityFrame& f, ActiveSwitches active);
bool StepPressed(const ActivityFrame& f);    // LeftPressed = 1
bool SelectPressed(const ActivityFrame& f);  // RightPressed = 1
// How every press handler ends: window events run once, then both press flags are cleared,
// so a press made during the action is dropped; one made during an automatic step is kept
// as a Select press, acted on next.
void EndPress(ActivityFrame& f);

// The whole turn loop: while TurnLoopGoesOn, AwaitPress with activeNow(), then the Step
// handler if Step was pressed, then the Select handler if Select was (still) pressed, each
// followed by EndPress. The handlers do their own counting.
void RunTurns(ActivityFrame& f, const std::function<ActiveSwitches()>& activeNow,
              const std::function<void()>& onStep, const std::function<void()>& onSelect);

// Counting by side: CountLeftPress / CountRightPress, and the inappropriate twins.
void CountPress(Context& cx, bool left);
void CountInappropriatePress(Context& cx, bool left);

// --- Repetition end ---

// IterationNumber += 1; when it now exceeds perRun x RunIterations the activity is over:
// Finished = true and the result is true. The caller plays its closing reward.
bool CompleteRepetition(ActivityFrame& f, int perRun = 1);

// --- End ---

// Whichever way the loop was left: the stage black over W x H, CloseAllMci, (HideScanPointer
// when the activity used the scan pointer), WriteActivityStatistics, StopSound,
// NextRequested = 0.
void EndActivity(ActivityFrame& f, bool usedScanPointer = false);

// --- Small shared helpers ---

// The student's animation count times a factor: "delay k" of the activities.
double DelayCount(const Context& cx, double factor);
// A pause counted in animation delays: `times` x Delay(AnimSpeed).
void PauseDelays(Context& cx, int times);
// Fill the whole stage (shown at once) or the whole clean background with a colour.
void FillWholeStage(Context& cx, Pixel colour);
void FillWholeBackground(Context& cx, Pixel colour);
// Waits `seconds` on the clock while letting window events run.
void WaitSecondsWithEvents(Context& cx, double seconds);

}  // namespace pv
