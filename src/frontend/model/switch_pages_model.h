// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the two switch pages of the options window. "Switch Inputs": which inputs
// work the Step and the Select switch, each assigned by pressing it. "Switch Check": the
// acceptance and release times, and what the switches do under them right now, so that the
// teacher can try a switch with the student and set the times.

#include <array>
#include <cstdint>
#include <string>

#include "runtime/press_rules.h"
#include "state/switch_settings.h"

namespace pv {

// The name of an input as the pages show it ("Space bar", "Key F7", "Left mouse button"), in
// the teacher's language.
std::string InputName(const SwitchInput& input);

// "Step" or "Select", in the teacher's language.
std::string SwitchName(SwitchSide side);

// AskFirst: the Tab key, which moves between the controls of the teacher's windows; it is
// added only when the teacher confirms the question.
enum class AssignOutcome { Added, AlreadyThisSwitch, UsedByOther, NotUsable, Cancelled, AskFirst };

// Assigning an input to a switch by pressing it. While it waits, every input is offered to it.
class SwitchAssignment {
 public:
  // "Press the Step switch now…".
  void Begin(SwitchSide side);
  // The input pressed. Added, AlreadyThisSwitch and Cancelled end the wait; an input of the
  // other switch, or a key that cannot be told apart from others, leaves it waiting. Escape
  // cancels. The Tab key (AskFirst) waits for the answer to `question`.
  AssignOutcome Offer(SwitchSettings& switches, const SwitchInput& input);
  // The teacher's answer to the question about the Tab key: yes adds it, no ends the wait.
  AssignOutcome Answer(SwitchSettings& switches, bool yes);
  // Escape, Shift+Tab, the Cancel button.
  void Cancel();
  // Takes the input off the switch; a switch keeps at least one input. False (with the
  // message) when it would have none.
  bool Remove(SwitchSettings& switches, SwitchSide side, int index);
  // The space bar as Step and Enter as Select again; the times stay.
  void UseDefaults(SwitchSettings& switches);

  bool Waiting() const { return waitingFor_ != SwitchSide::None; }
  SwitchSide WaitingFor() const { return waitingFor_; }
  std::string prompt;    // shown while waiting
  std::string message;   // the outcome of the last offer or removal
  std::string question;  // asked about the Tab key

 private:
  AssignOutcome Add(SwitchSettings& switches, const SwitchInput& input);

  SwitchSide waitingFor_ = SwitchSide::None;
};

// What a switch's light on the check page shows.
enum class CheckLight {
  Off,           // no press since the page opened
  Waiting,       // held, not yet as long as the acceptance time
  Counted,       // the press counts
  IgnoredShort,  // let go before the acceptance time
  IgnoredSoon,   // pressed too soon after the last release
};

// What one switch did since the check page opened.
struct SwitchCheckSide {
  bool held = false;          // some input of the switch is down: the indicator is lit
  std::string lastPress;      // e.g. "Last press: 180 ms, counted"
  int accepted = 0;
  int ignored = 0;
  // The press under way, or else the last one, until the next press.
  CheckLight light = CheckLight::Off;
  CheckLight lastOutcome = CheckLight::Off;  // of the last press let go
};

// The switch check: the same rules as the activities, over the times set on the page.
class SwitchCheck {
 public:
  // Opening the page: counts from zero, nothing held.
  void Reset();
  void Down(const SwitchSettings& switches, const SwitchInput& input, double now);
  void Up(const SwitchSettings& switches, const SwitchInput& input, double now);
  // A held press reaching the acceptance time counts at that moment.
  void Tick(const SwitchSettings& switches, double now);

  const SwitchCheckSide& Side(SwitchSide side) const { return side == SwitchSide::Step ? sides_[0] : sides_[1]; }

  // Trying automatic scanning: a highlight steps through kScanTrialPlaces places every
  // `seconds` (0: no trial); a counted press of either switch takes the place highlighted,
  // and the interval begins again from the press.
  static constexpr int kScanTrialPlaces = 3;
  void StartScanTrial(double seconds, double now);
  // The place highlighted at `now`, 1 to kScanTrialPlaces; 0 without a trial.
  int ScanTrialPlace(double now);
  // The place the last press took; 0 before the first.
  int ScanTrialChosen() const { return trialChosen_; }

 private:
  void TakeScanTrialPlace(double now);
  SwitchCheckSide& SideOf(SwitchSide side) { return side == SwitchSide::Step ? sides_[0] : sides_[1]; }
  void ShowLights();

  SwitchPresses presses_;
  std::int16_t armed_ = 1;
  std::array<SwitchCheckSide, 2> sides_;
  double trialSeconds_ = 0;
  double trialSince_ = 0;  // when the highlight came to its place
  int trialPlace_ = 0;
  int trialChosen_ = 0;
};

}  // namespace pv
