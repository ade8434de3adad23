// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The student's switches: any key, mouse button or controller button as Step or Select, and
// the acceptance and release times, as the wait for a press sees them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/press_rules.h"
#include "runtime/switch_wait.h"
#include "support/harness.h"

namespace pv {
namespace {

constexpr SwitchInput kSpace{InputKind::Key, ' '};
constexpr SwitchInput kEnter{InputKind::Key, 13};
constexpr SwitchInput kOne{InputKind::Key, '1'};
constexpr SwitchInput kTwo{InputKind::Key, '2'};
constexpr SwitchInput kMouse{InputKind::MouseButton, kMouseLeft};
constexpr SwitchInput kPadA{InputKind::ControllerButton, kControllerA};
constexpr SwitchInput kJoystick3{InputKind::JoystickButton, 2};

struct Event {
  double at;  // seconds from the start
  bool down;
  SwitchInput input;
};

std::vector<Event> Press(SwitchInput input, double at, double heldSeconds) {
  return {{at, true, input}, {at + heldSeconds, false, input}};
}

std::vector<Event> Join(std::initializer_list<std::vector<Event>> parts) {
  std::vector<Event> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

SwitchSettings Switches(std::vector<SwitchInput> step, std::vector<SwitchInput> select, int acceptanceMs = 0,
                        int releaseMs = 0) {
  return {std::move(step), std::move(select), acceptanceMs, releaseMs};
}

struct Counted {
  int step = 0;
  int select = 0;
  friend bool operator==(const Counted&, const Counted&) = default;
};

// Plays the events to an activity that waits for a press again and again, as every activity
// does, and counts the presses each wait ends with; "Next" after the last event ends it.
Counted Play(const SwitchSettings& switches, const std::vector<Event>& events) {
  test::Harness h;
  h.Touch("com_stop.wav");
  h.audio.syncDuration = 0;  // the stop sound at the end of each wait takes no time here
  h.clock.SetStep(0.0001);
  h.cx.switches = switches;
  h.cx.settings.VisualPromptOn = 2;
  h.cx.settings.AudioPromptOn = 2;
  h.cx.run.LeftSwitchActive = h.cx.run.RightSwitchActive = kTrue;
  double last = 0;
  for (const Event& e : events) {
    h.events.NotBefore(e.at).Call([&h, e] {
      if (e.down) {
        SwitchInputDown(h.cx, e.input);
      } else {
        SwitchInputUp(h.cx, e.input);
      }
    });
    last = std::max(last, e.at);
  }
  h.events.NotBefore(last + 3).ClickNext();
  SwitchPicture left, right;
  left.PressSound = right.PressSound = kNoSwitchPicture;
  Counted counted;
  for (;;) {
    WaitForSwitch(h.cx, left, right);
    if (h.cx.run.NextRequested == 1) break;
    counted.step += h.cx.win.LeftPressed;
    counted.select += h.cx.win.RightPressed;
    h.cx.win.LeftPressed = h.cx.win.RightPressed = 0;
  }
  EXPECT_TRUE(h.dialogs.messages.empty());
  return counted;
}

TEST(SwitchAssignment, InputsAndTimesGiveThePressesTheStudentMeant) {
  const SwitchSettings defaults;
  const struct {
    const char* name;
    SwitchSettings switches;
    std::vector<Event> events;
    Counted expected;
  } cases[] = {
      {"without a switch file: space is Step, Enter is Select", defaults,
       Join({Press(kSpace, 0.1, 0.05), Press(kEnter, 0.4, 0.05), Press(kOne, 0.7, 0.05)}), {1, 1}},
      {"key 1 is Step, key 2 Select; the space bar is no switch then", Switches({kOne}, {kTwo}),
       Join({Press(kOne, 0.1, 0.05), Press(kTwo, 0.4, 0.05), Press(kSpace, 0.7, 0.05)}), {1, 1}},
      {"a mouse button as Select", Switches({kOne}, {kMouse}), Join({Press(kMouse, 0.1, 0.05), Press(kMouse, 0.4, 0.05)}),
       {0, 2}},
      {"a controller button as Step, a joystick button as Select", Switches({kPadA}, {kJoystick3}),
       Join({Press(kPadA, 0.1, 0.05), Press(kJoystick3, 0.4, 0.05), Press(kEnter, 0.7, 0.05)}), {1, 1}},
      {"a mouse click of neither switch leaves a held key as it was", defaults,
       {{0.1, true, kSpace}, {0.2, true, kMouse}, {0.25, false, kMouse}, {0.3, true, kSpace}, {0.4, false, kSpace}}, {1, 0}},
      {"two inputs work the same switch", Switches({kSpace, kMouse}, {kEnter}),
       Join({Press(kSpace, 0.1, 0.05), Press(kMouse, 0.4, 0.05)}), {2, 0}},
      {"a press shorter than the acceptance time is ignored", Switches({kOne}, {kMouse}, 100),
       Join({Press(kOne, 0.1, 0.07), Press(kMouse, 0.5, 0.07)}), {0, 0}},
      {"a press just over the acceptance time counts once", Switches({kOne}, {kMouse}, 100),
       Join({Press(kOne, 0.1, 0.13), Press(kMouse, 0.5, 1.5)}), {1, 1}},
      {"a second press within the release time is ignored", Switches({kOne}, {kTwo}, 0, 200),
       Join({Press(kOne, 0.1, 0.05), Press(kOne, 0.3, 0.05)}), {1, 0}},
      {"a second press just after the release time counts", Switches({kOne}, {kTwo}, 0, 200),
       Join({Press(kOne, 0.1, 0.05), Press(kOne, 0.38, 0.05)}), {2, 0}},
      {"the release time of one switch leaves the other alone", Switches({kOne}, {kTwo}, 0, 200),
       Join({Press(kOne, 0.1, 0.05), Press(kTwo, 0.2, 0.05)}), {1, 1}},
      {"a bouncing switch is one press", Switches({kPadA}, {kTwo}, 0, 50),
       Join({Press(kPadA, 0.1, 0.1), Press(kPadA, 0.205, 0.005), Press(kPadA, 0.215, 0.005), Press(kPadA, 0.225, 0.005)}),
       {1, 0}},
      {"a tremor is one press", Switches({kMouse}, {kTwo}, 0, 300),
       Join({Press(kMouse, 0.1, 0.04), Press(kMouse, 0.2, 0.04), Press(kMouse, 0.3, 0.04), Press(kMouse, 0.4, 0.04),
             Press(kMouse, 0.5, 0.04)}),
       {1, 0}},
      {"key auto-repeat is one press", Switches({kOne}, {kTwo}),
       {{0.1, true, kOne}, {0.15, true, kOne}, {0.2, true, kOne}, {0.25, true, kOne}, {0.3, false, kOne}}, {1, 0}},
      {"key auto-repeat during the acceptance time is one press", Switches({kOne}, {kTwo}, 100),
       {{0.1, true, kOne}, {0.13, true, kOne}, {0.16, true, kOne}, {0.19, true, kOne}, {0.22, true, kOne},
        {0.25, true, kOne}, {0.6, false, kOne}},
       {1, 0}},
      {"a held controller button is one press", Switches({kPadA}, {kTwo}, 100), Press(kPadA, 0.1, 2.0), {1, 0}},
      {"both times together", Switches({kOne}, {kTwo}, 100, 200),
       Join({Press(kOne, 0.1, 0.13), Press(kOne, 0.33, 0.13), Press(kOne, 0.71, 0.13)}), {2, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(Play(c.switches, c.events), c.expected) << c.name;
}

// The activity clears the presses made while it acts; a press that reached its acceptance
// time then is one of them, even when the switch is still down when the next wait begins.
TEST(SwitchAssignment, APressThatBecameDueDuringAnActionIsDropped) {
  test::Harness h;
  h.cx.switches = Switches({kOne}, {kTwo}, 100);
  h.cx.settings.VisualPromptOn = h.cx.settings.AudioPromptOn = 2;
  SwitchPicture left, right;
  left.PressSound = right.PressSound = kNoSwitchPicture;
  SwitchInputDown(h.cx, kOne);
  h.clock.Advance(0.5);  // the action goes on while the switch is held
  h.events.NotBefore(h.clock.Now() + 1).ClickNext();
  WaitForSwitch(h.cx, left, right);
  EXPECT_EQ(h.cx.win.LeftPressed, 0);

  h.cx.run.NextRequested = 0;
  h.events.Call([&] { SwitchInputUp(h.cx, kOne); });
  h.events.Call([&] { SwitchInputDown(h.cx, kOne); });
  h.events.NotBefore(h.clock.Now() + 1).ClickNext();
  WaitForSwitch(h.cx, left, right);
  EXPECT_EQ(h.cx.win.LeftPressed, 1) << "a new press held through the wait counts";
}

// The wait looks at the clock every few milliseconds; a press released just after its
// acceptance time, before the wait's next look, was held long enough and counts.
TEST(SwitchAssignment, APressReleasedJustAfterTheAcceptanceTimeCountsBeforeTheWaitLooks) {
  test::Harness h;
  h.clock.SetStep(0);
  h.cx.switches = Switches({kOne}, {kTwo}, 100);
  h.cx.win.WaitingForSwitch = true;
  PollSwitchInput(h.cx, h.clock.Now());
  SwitchInputDown(h.cx, kOne);
  h.clock.Advance(0.102);
  SwitchInputUp(h.cx, kOne);
  EXPECT_EQ(h.cx.win.LeftPressed, 1);

  h.cx.win.LeftPressed = 0;
  SwitchInputDown(h.cx, kOne);
  h.clock.Advance(0.098);
  SwitchInputUp(h.cx, kOne);
  EXPECT_EQ(h.cx.win.LeftPressed, 0) << "shorter than the acceptance time";
}

}  // namespace
}  // namespace pv
