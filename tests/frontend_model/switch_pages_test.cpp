// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch pages of the options window: assigning inputs by pressing them, and the switch
// check under the times set on the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/model/options_window.h"
#include "frontend/model/switch_pages_model.h"
#include "students/student_settings.h"
#include "students/switch_file.h"
#include "support/harness.h"

namespace pv {
namespace {

constexpr SwitchInput kSpace{InputKind::Key, ' '};
constexpr SwitchInput kEnter{InputKind::Key, 13};
constexpr SwitchInput kOne{InputKind::Key, '1'};
constexpr SwitchInput kEscape{InputKind::Key, 27};
constexpr SwitchInput kTab{InputKind::Key, 9};
constexpr SwitchInput kNoCode{InputKind::Key, 0};
constexpr SwitchInput kMouse{InputKind::MouseButton, kMouseLeft};
constexpr SwitchInput kPadA{InputKind::ControllerButton, kControllerA};

TEST(SwitchInputsPage, AnInputIsAssignedByPressingIt) {
  SwitchSettings switches;
  SwitchAssignment a;
  const struct {
    SwitchSide begin;  // None: the offer goes to the wait already running
    SwitchInput pressed;
    AssignOutcome outcome;
    bool stillWaiting;
    const char* message;
  } steps[] = {
      {SwitchSide::Step, kOne, AssignOutcome::Added, false, "Key 1 now works the Step switch."},
      {SwitchSide::Step, kEnter, AssignOutcome::UsedByOther, true,
       "Enter key already works the Select switch. Press another input for the Step switch, or Escape to cancel."},
      {SwitchSide::None, kNoCode, AssignOutcome::NotUsable, true, "cannot be told apart"},
      {SwitchSide::None, kEscape, AssignOutcome::Cancelled, false, ""},
      {SwitchSide::Select, kMouse, AssignOutcome::Added, false, "Left mouse button now works the Select switch."},
      {SwitchSide::Select, kMouse, AssignOutcome::AlreadyThisSwitch, false, "Left mouse button already works the Select switch."},
      {SwitchSide::Select, kOne, AssignOutcome::UsedByOther, true, "Key 1 already works the Step switch."},
      {SwitchSide::None, kPadA, AssignOutcome::Added, false, "Controller button a now works the Select switch."},
  };
  for (const auto& s : steps) {
    if (s.begin != SwitchSide::None) {
      a.Begin(s.begin);
      EXPECT_EQ(a.prompt, std::string("Press the ") + SwitchName(s.begin) + " switch now\u2026");
    }
    EXPECT_EQ(a.Offer(switches, s.pressed), s.outcome) << s.message;
    EXPECT_EQ(a.Waiting(), s.stillWaiting) << s.message;
    EXPECT_NE(a.message.find(s.message), std::string::npos) << a.message;
  }
  EXPECT_EQ(switches.step, (std::vector<SwitchInput>{kSpace, kOne}));
  EXPECT_EQ(switches.select, (std::vector<SwitchInput>{kEnter, kMouse, kPadA}));
}

// Tab moves between the controls of the teacher's windows: it becomes a switch only when
// the teacher says so, and "no" ends the wait so that Tab can do its usual work.
TEST(SwitchInputsPage, TheTabKeyIsASwitchOnlyWhenTheTeacherConfirmsIt) {
  SwitchSettings switches;
  SwitchAssignment a;
  a.Begin(SwitchSide::Step);
  EXPECT_EQ(a.Offer(switches, kTab), AssignOutcome::AskFirst);
  EXPECT_TRUE(a.Waiting());
  EXPECT_NE(a.question.find("Tab key"), std::string::npos) << a.question;
  EXPECT_NE(a.question.find("Step"), std::string::npos) << a.question;
  EXPECT_EQ(a.Answer(switches, false), AssignOutcome::Cancelled);
  EXPECT_FALSE(a.Waiting());
  EXPECT_EQ(switches.step, std::vector<SwitchInput>{kSpace});

  a.Begin(SwitchSide::Step);
  ASSERT_EQ(a.Offer(switches, kTab), AssignOutcome::AskFirst);
  EXPECT_EQ(a.Answer(switches, true), AssignOutcome::Added);
  EXPECT_EQ(switches.step, (std::vector<SwitchInput>{kSpace, kTab}));
  EXPECT_EQ(a.message, "Key Tab now works the Step switch.");

  // Once it is a switch, Tab is an input like any other: no question.
  a.Begin(SwitchSide::Select);
  EXPECT_EQ(a.Offer(switches, kTab), AssignOutcome::UsedByOther);
  EXPECT_TRUE(a.question.empty());
}

TEST(SwitchInputsPage, ASwitchKeepsAnInputAndTheDefaultsComeBack) {
  SwitchSettings switches{{kOne}, {kEnter, kMouse}, 150, 300};
  SwitchAssignment a;
  EXPECT_FALSE(a.Remove(switches, SwitchSide::Step, 0));
  EXPECT_EQ(a.message, "The Step switch needs an input. Add another one first.");
  EXPECT_EQ(switches.step, std::vector<SwitchInput>{kOne});
  EXPECT_TRUE(a.Remove(switches, SwitchSide::Select, 0));
  EXPECT_EQ(switches.select, std::vector<SwitchInput>{kMouse});
  a.UseDefaults(switches);
  EXPECT_EQ(switches, (SwitchSettings{{kSpace}, {kEnter}, 150, 300})) << "the times stay";
}

struct CheckEvent {
  double at;
  enum { Down, Up, Tick } what;
  SwitchInput input;
};

TEST(SwitchCheckPage, CountsAndTellsWhatTheActivitiesWouldDo) {
  const SwitchSettings defaults;
  const struct {
    const char* name;
    SwitchSettings switches;
    std::vector<CheckEvent> events;
    SwitchCheckSide step;
  } cases[] = {
      {"a press of the space bar", defaults, {{1.0, CheckEvent::Down, kSpace}, {1.18, CheckEvent::Up, kSpace}},
       {false, "Last press: 180 ms, counted", 1, 0, CheckLight::Counted}},
      {"held: the light is on and the press counted at once", defaults, {{1.0, CheckEvent::Down, kSpace}},
       {true, "", 1, 0, CheckLight::Counted}},
      {"held, waiting for the acceptance time", {{kOne}, {kEnter}, 200, 0},
       {{1.0, CheckEvent::Down, kOne}, {1.1, CheckEvent::Tick, {}}}, {true, "", 0, 0, CheckLight::Waiting}},
      {"shorter than the acceptance time", {{kOne}, {kEnter}, 200, 0},
       {{1.0, CheckEvent::Down, kOne}, {1.1, CheckEvent::Tick, {}}, {1.15, CheckEvent::Up, kOne}},
       {false, "Last press: 150 ms, ignored: shorter than the acceptance time", 0, 1, CheckLight::IgnoredShort}},
      {"held past the acceptance time", {{kOne}, {kEnter}, 200, 0},
       {{1.0, CheckEvent::Down, kOne}, {1.1, CheckEvent::Tick, {}}, {1.21, CheckEvent::Tick, {}}, {1.3, CheckEvent::Up, kOne}},
       {false, "Last press: 300 ms, counted", 1, 0, CheckLight::Counted}},
      {"held past the acceptance time, with no look before the release", {{kOne}, {kEnter}, 200, 0},
       {{1.0, CheckEvent::Down, kOne}, {1.25, CheckEvent::Up, kOne}}, {false, "Last press: 250 ms, counted", 1, 0, CheckLight::Counted}},
      {"too soon after the last release", {{kMouse}, {kEnter}, 0, 300},
       {{1.0, CheckEvent::Down, kMouse}, {1.05, CheckEvent::Up, kMouse}, {1.15, CheckEvent::Down, kMouse},
        {1.2, CheckEvent::Up, kMouse}},
       {false, "Last press: 50 ms, ignored: too soon after the last release", 1, 1, CheckLight::IgnoredSoon}},
      {"held, too soon after the last release", {{kMouse}, {kEnter}, 0, 300},
       {{1.0, CheckEvent::Down, kMouse}, {1.05, CheckEvent::Up, kMouse}, {1.15, CheckEvent::Down, kMouse}},
       {true, "Last press: 50 ms, counted", 1, 1, CheckLight::IgnoredSoon}},
      {"Tab moves away and comes back up elsewhere: the next press counts", defaults,
       {{1.0, CheckEvent::Down, kTab}, {1.1, CheckEvent::Up, kTab}, {1.5, CheckEvent::Down, kSpace}},
       {true, "", 1, 0, CheckLight::Counted}},
      {"a mouse button of neither switch is nothing", defaults,
       {{1.0, CheckEvent::Down, kSpace}, {1.1, CheckEvent::Down, kMouse}, {1.15, CheckEvent::Up, kMouse},
        {1.2, CheckEvent::Down, kSpace}},
       {true, "", 1, 0, CheckLight::Counted}},
  };
  for (const auto& c : cases) {
    SwitchCheck check;
    check.Reset();
    for (const CheckEvent& e : c.events) {
      if (e.what == CheckEvent::Down) check.Down(c.switches, e.input, e.at);
      if (e.what == CheckEvent::Up) check.Up(c.switches, e.input, e.at);
      if (e.what == CheckEvent::Tick) check.Tick(c.switches, e.at);
    }
    const SwitchCheckSide& step = check.Side(SwitchSide::Step);
    EXPECT_EQ(step.held, c.step.held) << c.name;
    EXPECT_EQ(step.lastPress, c.step.lastPress) << c.name;
    EXPECT_EQ(step.accepted, c.step.accepted) << c.name;
    EXPECT_EQ(step.ignored, c.step.ignored) << c.name;
    EXPECT_EQ(step.light, c.step.light) << c.name;
    EXPECT_EQ(check.Side(SwitchSide::Select).accepted, 0) << c.name;
  }
}

TEST(SwitchCheckPage, CountsFromTheOpeningOfThePage) {
  SwitchCheck check;
  const SwitchSettings defaults;
  check.Down(defaults, kEnter, 1.0);
  check.Up(defaults, kEnter, 1.1);
  EXPECT_EQ(check.Side(SwitchSide::Select).accepted, 1);
  OptionsWindow window;
  window.check = check;
  window.ShowPage(OptionsPanel::FrameSwitchCheck);
  EXPECT_EQ(window.check.Side(SwitchSide::Select).accepted, 0);
  EXPECT_EQ(window.check.Side(SwitchSide::Select).lastPress, "");
}

// The student's automatic scanning tried on the check page: the lit place moves on every
// interval, a press of either switch takes the place lit and the next interval counts from
// the press; a press held short of the acceptance time takes nothing.
TEST(SwitchCheckPage, TheScanTrialMovesOnEveryIntervalAndAPressTakesThePlaceLit) {
  SwitchCheck check;
  SwitchSettings switches;
  EXPECT_EQ(check.ScanTrialPlace(5.0), 0) << "no trial without automatic scanning";
  check.StartScanTrial(2.0, 10.0);
  const struct {
    double at;
    int place;
  } lit[] = {{10.0, 1}, {11.9, 1}, {12.0, 2}, {13.9, 2}, {14.0, 3}, {16.0, 1}, {17.5, 1}};
  for (const auto& l : lit) EXPECT_EQ(check.ScanTrialPlace(l.at), l.place) << l.at;
  check.Down(switches, kSpace, 17.5);  // the Step switch takes it too
  check.Up(switches, kSpace, 17.6);
  EXPECT_EQ(check.ScanTrialChosen(), 1);
  EXPECT_EQ(check.ScanTrialPlace(19.4), 1) << "the interval counts from the press";
  EXPECT_EQ(check.ScanTrialPlace(19.5), 2);
  check.Down(switches, kEnter, 19.6);
  check.Up(switches, kEnter, 19.7);
  EXPECT_EQ(check.ScanTrialChosen(), 2);

  switches.acceptanceMs = 300;
  check.Down(switches, kEnter, 21.7);
  check.Up(switches, kEnter, 21.8);  // too short to count
  EXPECT_EQ(check.ScanTrialChosen(), 2);
  check.Down(switches, kEnter, 22.0);
  check.Tick(switches, 22.3);  // held long enough: counts now, at place 3
  EXPECT_EQ(check.ScanTrialChosen(), 3);
}

TEST(SwitchPages, AWindowClosedWhileWaitingForAPressWaitsNoMoreWhenItComesBack) {
  test::Harness h;
  OptionsWindow window;
  window.Form_Activate(h.cx);
  window.ShowPage(OptionsPanel::FrameSwitchInputs);
  window.assignment.Begin(SwitchSide::Step);
  window.CmdDone_Click(h.cx);
  window.Form_Activate(h.cx);
  EXPECT_FALSE(window.assignment.Waiting());
}

TEST(SwitchPages, DoneStoresTheSwitchesOfTheStudentShown) {
  test::Harness h;
  h.cx.CurrentStudent = "Bob";
  h.cx.settings.AnimSpeed = 100;
  ASSERT_TRUE(WriteStudentSettings(h.cx, "Bob"));
  OptionsWindow window;
  window.Form_Activate(h.cx);
  window.ShowPage(OptionsPanel::FrameSwitchInputs);
  window.assignment.Begin(SwitchSide::Step);
  window.assignment.Offer(window.controls.Switches, kOne);
  window.ShowPage(OptionsPanel::FrameSwitchCheck);
  window.controls.Switches.acceptanceMs = 250;
  window.PageDone_Click(h.cx);
  const SwitchSettings expected{{kSpace, kOne}, {kEnter}, 250, 0};
  EXPECT_EQ(h.cx.switches, expected);
  h.cx.switches = {};
  ReadSwitchSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.switches, expected);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

}  // namespace
}  // namespace pv
