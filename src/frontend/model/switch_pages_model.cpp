// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/switch_pages_model.h"

#include <cmath>

#include "base/translation.h"
#include "students/switch_file.h"

namespace pv {

namespace {

SwitchSide Other(SwitchSide side) { return side == SwitchSide::Step ? SwitchSide::Select : SwitchSide::Step; }

std::vector<SwitchInput>& InputsOf(SwitchSettings& switches, SwitchSide side) {
  return side == SwitchSide::Step ? switches.step : switches.select;
}

std::string Milliseconds(double seconds) {
  return Fill(Translate("SwitchPages", "%1 ms"), {std::to_string(std::lround(seconds * 1000))});
}

}  // namespace

std::string InputName(const SwitchInput& input) {
  const std::string text = InputText(input);  // "key F7", "mouse left", "controller a", ...
  const std::string rest = text.substr(text.find(' ') + 1);
  switch (input.kind) {
    case InputKind::Key:
      if (input.code == keys::kSpace) return Translate("SwitchPages", "Space bar");
      if (input.code == keys::kEnter) return Translate("SwitchPages", "Enter key");
      return Fill(Translate("SwitchPages", "Key %1"), {rest});
    case InputKind::MouseButton:
      if (rest == "left") return Translate("SwitchPages", "Left mouse button");
      if (rest == "right") return Translate("SwitchPages", "Right mouse button");
      if (rest == "middle") return Translate("SwitchPages", "Middle mouse button");
      return Fill(Translate("SwitchPages", "Mouse button %1"), {rest});
    case InputKind::ControllerButton: return Fill(Translate("SwitchPages", "Controller button %1"), {rest});
    case InputKind::JoystickButton: return Fill(Translate("SwitchPages", "Joystick %1"), {rest});
  }
  return text;
}

std::string SwitchName(SwitchSide side) {
  return side == SwitchSide::Step ? Translate("SwitchPages", "Step") : Translate("SwitchPages", "Select");
}

void SwitchAssignment::Begin(SwitchSide side) {
  waitingFor_ = side;
  prompt = Fill(Translate("SwitchPages", "Press the %1 switch now\u2026"), {SwitchName(side)});
  message.clear();
}

AssignOutcome SwitchAssignment::Offer(SwitchSettings& switches, const SwitchInput& input) {
  const SwitchSide side = waitingFor_;
  if (side == SwitchSide::None) return AssignOutcome::Cancelled;
  if (input.kind == InputKind::Key && input.code == 0) {
    message = Translate("SwitchPages", "This key cannot be told apart from other keys. Press another input, or Escape to cancel.");
    return AssignOutcome::NotUsable;
  }
  if (input.kind == InputKind::Key && input.code == keys::kEscape) {
    Cancel();
    return AssignOutcome::Cancelled;
  }
  if (input.kind == InputKind::Key && input.code == keys::kTab && SwitchOf(switches, input) == SwitchSide::None) {
    question = Fill(Translate("SwitchPages",
                              "The Tab key moves from control to control in the teacher's windows. Use it as the %1 "
                              "switch all the same?"),
                    {SwitchName(side)});
    return AssignOutcome::AskFirst;
  }
  return Add(switches, input);
}

AssignOutcome SwitchAssignment::Answer(SwitchSettings& switches, bool yes) {
  question.clear();
  if (!yes || !Waiting()) {
    Cancel();
    return AssignOutcome::Cancelled;
  }
  return Add(switches, {InputKind::Key, keys::kTab});
}

AssignOutcome SwitchAssignment::Add(SwitchSettings& switches, const SwitchInput& input) {
  const SwitchSide side = waitingFor_;
  const std::string name = InputName(input);
  const SwitchSide owner = SwitchOf(switches, input);
  if (owner == Other(side)) {
    message = Fill(Translate("SwitchPages",
                             "%1 already works the %2 switch. Press another input for the %3 switch, or Escape to cancel."),
                   {name, SwitchName(owner), SwitchName(side)});
    return AssignOutcome::UsedByOther;
  }
  waitingFor_ = SwitchSide::None;
  prompt.clear();
  if (owner == side) {
    message = Fill(Translate("SwitchPages", "%1 already works the %2 switch."), {name, SwitchName(side)});
    return AssignOutcome::AlreadyThisSwitch;
  }
  InputsOf(switches, side).push_back(input);
  message = Fill(Translate("SwitchPages", "%1 now works the %2 switch."), {name, SwitchName(side)});
  return AssignOutcome::Added;
}

void SwitchAssignment::Cancel() {
  waitingFor_ = SwitchSide::None;
  prompt.clear();
  message.clear();
  question.clear();
}

bool SwitchAssignment::Remove(SwitchSettings& switches, SwitchSide side, int index) {
  std::vector<SwitchInput>& inputs = InputsOf(switches, side);
  if (index < 0 || index >= static_cast<int>(inputs.size())) return false;
  if (inputs.size() == 1) {
    message = Fill(Translate("SwitchPages", "The %1 switch needs an input. Add another one first."), {SwitchName(side)});
    return false;
  }
  message = Fill(Translate("SwitchPages", "%1 no longer works the %2 switch."), {InputName(inputs[index]), SwitchName(side)});
  inputs.erase(inputs.begin() + index);
  return true;
}

void SwitchAssignment::UseDefaults(SwitchSettings& switches) {
  const SwitchSettings defaults;
  switches.step = defaults.step;
  switches.select = defaults.select;
  message = Translate("SwitchPages", "The space bar works the Step switch and Enter the Select switch.");
}

void SwitchCheck::Reset() {
  presses_ = {};
  armed_ = 1;
  sides_ = {};
}

void SwitchCheck::ShowLights() {
  for (auto [side, state] : {std::pair{&sides_[0], &presses_.step}, std::pair{&sides_[1], &presses_.select}}) {
    side->held = !state->held.empty();
    switch (state->state) {
      case PressState::Pending: side->light = CheckLight::Waiting; break;
      case PressState::Accepted: side->light = CheckLight::Counted; break;
      case PressState::Ignored: side->light = CheckLight::IgnoredSoon; break;
      case PressState::Idle: side->light = side->lastOutcome; break;
    }
  }
}

void SwitchCheck::Down(const SwitchSettings& switches, const SwitchInput& input, double now) {
  const PressReport report = PressDown(switches, presses_, armed_, input, now);
  if (report.outcome == PressOutcome::Accepted) {
    ++SideOf(report.side).accepted;
    TakeScanTrialPlace(now);
  }
  if (report.outcome == PressOutcome::Ignored) ++SideOf(report.side).ignored;
  ShowLights();
}

void SwitchCheck::Up(const SwitchSettings& switches, const SwitchInput& input, double now) {
  Tick(switches, now);  // held for the acceptance time, it counts however seldom the page looks
  const SwitchSide side = SwitchOf(switches, input);
  const SwitchPressState& state = side == SwitchSide::Step ? presses_.step : presses_.select;
  const bool tooSoon = side != SwitchSide::None && state.state == PressState::Ignored && state.by == input;
  const PressReport report = PressUp(switches, presses_, armed_, input, now);
  if (report.outcome == PressOutcome::Ignored || report.outcome == PressOutcome::Released) {
    SwitchCheckSide& s = SideOf(report.side);
    std::string& last = s.lastPress;
    const std::string held = Milliseconds(report.heldSeconds);
    if (report.outcome == PressOutcome::Ignored) {
      ++s.ignored;
      last = Fill(Translate("SwitchPages", "Last press: %1, ignored: shorter than the acceptance time"), {held});
      s.lastOutcome = CheckLight::IgnoredShort;
    } else {
      last = Fill(tooSoon ? Translate("SwitchPages", "Last press: %1, ignored: too soon after the last release")
                          : Translate("SwitchPages", "Last press: %1, counted"),
                  {held});
      s.lastOutcome = tooSoon ? CheckLight::IgnoredSoon : CheckLight::Counted;
    }
  }
  ShowLights();
}

void SwitchCheck::Tick(const SwitchSettings& switches, double now) {
  for (const PressReport& report : PressesDue(switches, presses_, now)) {
    ++SideOf(report.side).accepted;
    TakeScanTrialPlace(now);
  }
  ShowLights();
}

void SwitchCheck::StartScanTrial(double seconds, double now) {
  trialSeconds_ = seconds > 0 ? seconds : 0;
  trialSince_ = now;
  trialPlace_ = trialSeconds_ > 0 ? 1 : 0;
  trialChosen_ = 0;
}

int SwitchCheck::ScanTrialPlace(double now) {
  if (trialSeconds_ <= 0) return 0;
  // Each step comes an interval after the one before (or after the last press).
  while (now - trialSince_ >= trialSeconds_) {
    trialPlace_ = trialPlace_ % kScanTrialPlaces + 1;
    trialSince_ += trialSeconds_;
  }
  return trialPlace_;
}

void SwitchCheck::TakeScanTrialPlace(double now) {
  if (trialSeconds_ <= 0) return;
  trialChosen_ = ScanTrialPlace(now);
  trialSince_ = now;
}

}  // namespace pv
