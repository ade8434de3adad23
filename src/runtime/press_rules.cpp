// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/press_rules.h"

#include <algorithm>

#include "runtime/press_log.h"

namespace pv {

namespace {

SwitchPressState* StateOf(SwitchPresses& presses, SwitchSide side) {
  switch (side) {
    case SwitchSide::Step: return &presses.step;
    case SwitchSide::Select: return &presses.select;
    case SwitchSide::None: break;
  }
  return nullptr;
}

double Seconds(int ms) { return ms / 1000.0; }

// An accepted press of a switch raises its flag in the activity window. With automatic
// scanning the program steps and either switch selects: every press raises Select's flag.
void Raise(Context& cx, const PressReport& report, const SwitchInput& by, double at) {
  if (report.outcome != PressOutcome::Accepted || report.side == SwitchSide::None) return;
  const SwitchSide side = cx.run.AutomaticScanSeconds > 0 ? SwitchSide::Select : report.side;
  // While automatic scanning makes its step, a press selects once the step is over.
  if (cx.run.AutomaticStep) cx.run.SelectAfterAutomaticStep = true;
  std::int16_t* flag = side == SwitchSide::Step ? &cx.win.LeftPressed : &cx.win.RightPressed;
  NoteAcceptedPress(cx, side, by, at, *flag != 1);
  *flag = 1;
}

double Now(Context& cx) { return cx.platform.clock->MonotonicSeconds(); }

}  // namespace

SwitchSide SwitchOf(const SwitchSettings& settings, const SwitchInput& input) {
  auto has = [&](const std::vector<SwitchInput>& inputs) {
    return std::find(inputs.begin(), inputs.end(), input) != inputs.end();
  };
  if (has(settings.step)) return SwitchSide::Step;
  if (has(settings.select)) return SwitchSide::Select;
  return SwitchSide::None;
}

PressReport PressDown(const SwitchSettings& settings, SwitchPresses& presses, std::int16_t& armed, const SwitchInput& input,
                      double now) {
  const SwitchSide side = SwitchOf(settings, input);
  SwitchPressState* s = StateOf(presses, side);
  if (!s && input.kind != InputKind::Key) return {};
  if (s) s->held.insert(input);
  if (armed == 0) return {side, PressOutcome::None};
  armed = 0;
  if (!s) return {};
  s->by = input;
  s->downAt = now;
  if (now - s->releasedAt < Seconds(settings.releaseMs)) {
    s->state = PressState::Ignored;
    return {side, PressOutcome::Ignored};
  }
  if (settings.acceptanceMs > 0) {
    s->state = PressState::Pending;
    return {side, PressOutcome::None};
  }
  s->state = PressState::Accepted;
  return {side, PressOutcome::Accepted};
}

PressReport PressUp(const SwitchSettings& settings, SwitchPresses& presses, std::int16_t& armed, const SwitchInput& input,
                    double now) {
  const SwitchSide side = SwitchOf(settings, input);
  SwitchPressState* s = StateOf(presses, side);
  if (!s && input.kind != InputKind::Key) return {};
  armed = 1;
  if (!s) return {};
  s->held.erase(input);
  if (s->state == PressState::Idle || s->by != input) return {side, PressOutcome::None};
  const PressState was = s->state;
  s->state = PressState::Idle;
  s->releasedAt = now;
  const double held = now - s->downAt;
  // Up before the acceptance time: too short to be a press.
  return {side, was == PressState::Pending ? PressOutcome::Ignored : PressOutcome::Released, held};
}

std::vector<PressReport> PressesDue(const SwitchSettings& settings, SwitchPresses& presses, double now) {
  std::vector<PressReport> due;
  for (SwitchSide side : {SwitchSide::Step, SwitchSide::Select}) {
    SwitchPressState& s = *StateOf(presses, side);
    if (s.state == PressState::Pending && now - s.downAt >= Seconds(settings.acceptanceMs)) {
      s.state = PressState::Accepted;
      due.push_back({side, PressOutcome::Accepted, now - s.downAt});
    }
  }
  return due;
}

std::optional<double> NextPressDue(const SwitchSettings& settings, const SwitchPresses& presses) {
  std::optional<double> due;
  for (const SwitchPressState* s : {&presses.step, &presses.select}) {
    if (s->state != PressState::Pending) continue;
    const double at = s->downAt + Seconds(settings.acceptanceMs);
    due = due ? std::min(*due, at) : at;
  }
  return due;
}

void SwitchInputDown(Context& cx, const SwitchInput& input) {
  const double now = Now(cx);
  const PressReport report = PressDown(cx.switches, cx.win.presses, cx.win.KeyReleased, input, now);
  if (report.outcome == PressOutcome::Ignored) NoteSettledPress(cx, report.side, input, now, PressCounted::IgnoredSoon);
  Raise(cx, report, input, now);
}

void SwitchInputUp(Context& cx, const SwitchInput& input) {
  // Held for the acceptance time, it counts even when the wait had not looked yet.
  if (cx.win.WaitingForSwitch) PollSwitchInput(cx, cx.win.presses.waitStart);
  const PressReport report = PressUp(cx.switches, cx.win.presses, cx.win.KeyReleased, input, Now(cx));
  if (report.outcome == PressOutcome::Ignored) {
    const SwitchPressState& s = report.side == SwitchSide::Step ? cx.win.presses.step : cx.win.presses.select;
    NoteSettledPress(cx, report.side, s.by, s.downAt, PressCounted::IgnoredShort);
  }
}

void PollSwitchInput(Context& cx, double waitStart) {
  const SwitchSettings& settings = cx.switches;
  cx.win.presses.waitStart = waitStart;
  for (const PressReport& report : PressesDue(settings, cx.win.presses, Now(cx))) {
    const SwitchPressState& s = report.side == SwitchSide::Step ? cx.win.presses.step : cx.win.presses.select;
    const double acceptedAt = s.downAt + Seconds(settings.acceptanceMs);
    if (acceptedAt >= waitStart) {
      Raise(cx, report, s.by, acceptedAt);
    } else {
      NoteSettledPress(cx, report.side, s.by, acceptedAt, PressCounted::Dropped);
    }
  }
}

}  // namespace pv
