// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/keys.h"
#include "runtime/shared_routines.h"
#include "runtime/switch_wait.h"
#include "red_and_blue_switches.h"
#include "support/harness.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

constexpr int kKeyA = 65;

// Key events as they reach the window; the activity handles and clears a press after every
// event, so a press is counted each time a flag goes up.
struct KeyEvent {
  bool down;
  int key;
};

TEST(SwitchKeys, HeldKeysCountOnceAndOtherKeysUseUpTheArmedState) {
  const struct {
    const char* name;
    std::vector<KeyEvent> events;
    int left, right;
  } cases[] = {
      {"held space bar (auto-repeat)", {{true, 32}, {true, 32}, {true, 32}, {false, 32}}, 1, 0},
      {"space bar pressed twice", {{true, 32}, {false, 32}, {true, 32}, {false, 32}}, 2, 0},
      {"held Enter", {{true, 13}, {true, 13}, {false, 13}}, 0, 1},
      {"space while another key is held", {{true, kKeyA}, {true, 32}, {false, 32}}, 0, 0},
      {"space after the other key came up", {{true, kKeyA}, {false, kKeyA}, {true, 32}}, 1, 0},
      {"any key-up re-arms", {{true, 32}, {false, kKeyA}, {true, 13}}, 1, 1},
      {"Enter while the space bar is held", {{true, 32}, {true, 13}, {false, 13}, {true, 13}}, 1, 1},
  };
  for (const auto& c : cases) {
    test::Harness h;
    int left = 0, right = 0;
    for (const KeyEvent& e : c.events) {
      if (e.down) {
        Form_KeyDown(h.cx, e.key);
      } else {
        Form_KeyUp(h.cx, e.key);
      }
      left += h.cx.win.LeftPressed;
      right += h.cx.win.RightPressed;
      h.cx.win.LeftPressed = h.cx.win.RightPressed = 0;
    }
    EXPECT_EQ(left, c.left) << c.name;
    EXPECT_EQ(right, c.right) << c.name;
  }
}

class SwitchWaitTest : public ::testing::Test {
 protected:
  SwitchWaitTest() {
    test::GiveRedAndBlueSwitches(h, left, right);
    h.Touch("music_loop.wav");
    left.Top = right.Top = 100;
    h.cx.run.LeftSwitchActive = kTrue;
    h.cx.run.RightSwitchActive = kTrue;
  }

  bool LeftVisible() const { return h.cx.win.PBACK.At(105, 105) == Rgb(255, 0, 0); }
  bool RightVisible() const { return h.cx.win.PBACK.At(605, 105) == Rgb(255, 0, 0); }

  // Looks at the stage at each of the given times during the wait, then presses space.
  std::vector<std::pair<bool, bool>> PicturesAt(const std::vector<double>& times) {
    std::vector<std::pair<bool, bool>> seen;
    for (double t : times) h.events.NotBefore(t).Call([&] { seen.emplace_back(LeftVisible(), RightVisible()); });
    h.events.Press(kKeySpace);
    WaitForSwitch(h.cx, left, right);
    return seen;
  }

  std::vector<std::string> PromptsSaid() const {
    std::vector<std::string> said;
    for (const std::string& wav : h.audio.WavsPlayed()) {
      if (wav.find("com_stop") == std::string::npos) said.push_back(wav);
    }
    return said;
  }

  test::Harness h;
  SwitchPicture left, right;
};

TEST_F(SwitchWaitTest, PictureFlashesForTwoSecondsAfterTheIntervalOnlyForTheActiveSwitch) {
  h.cx.run.RightSwitchActive = kFalse;
  using P = std::pair<bool, bool>;
  const auto seen = PicturesAt({4.9, 5.2, 6.9, 7.2, 9.9, 10.3, 11.9, 12.3});
  EXPECT_EQ(seen, (std::vector<P>{{false, false}, {true, false}, {true, false}, {false, false},
                                  {false, false}, {true, false}, {true, false}, {false, false}}));
}

TEST_F(SwitchWaitTest, BothActiveSwitchesFlashTogetherAndAreHiddenWhenTheWaitEnds) {
  const Surface before = h.cx.win.PBACK;
  const auto seen = PicturesAt({5.5});
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_EQ(h.cx.win.PBACK, before);
  EXPECT_EQ(left.Shown, kFalse);
  EXPECT_EQ(right.Shown, kFalse);
}

TEST_F(SwitchWaitTest, NothingIsShownOrSaidWithThePromptsOff) {
  h.cx.settings.VisualPromptOn = 2;
  h.cx.settings.AudioPromptOn = 2;
  std::vector<double> times;
  for (double t = 0.5; t < 60; t += 0.5) times.push_back(t);
  for (const auto& [l, r] : PicturesAt(times)) EXPECT_FALSE(l || r);
  EXPECT_TRUE(PromptsSaid().empty());
}

TEST_F(SwitchWaitTest, ASwitchWithoutAPictureIsNeverShownNorSaid) {
  h.cx.run.RightSwitchActive = kFalse;
  left.PressSound = "none";
  for (const auto& [l, r] : PicturesAt({5.5, 10.5, 15.5, 20.5, 25.5})) EXPECT_FALSE(l || r);
  EXPECT_TRUE(PromptsSaid().empty());
}

TEST_F(SwitchWaitTest, BothSwitchesActiveWithoutPicturesShowAndSayNothing) {
  left.PressSound = "none";
  right.PressSound = "none";
  for (const auto& [l, r] : PicturesAt({5.5, 10.5, 15.5, 20.5, 25.5})) EXPECT_FALSE(l || r);
  EXPECT_TRUE(PromptsSaid().empty());
}

TEST_F(SwitchWaitTest, AudioPromptRepeatsEveryIntervalFromTheProgramFolder) {
  h.cx.settings.VisualPromptOn = 2;
  h.cx.run.RightSwitchActive = kFalse;
  h.events.NotBefore(25).Press(kKeySpace);
  WaitForSwitch(h.cx, left, right);
  const std::string said = h.cx.InMediaFolder("aobj_switch_press_red.wav");
  EXPECT_EQ(PromptsSaid(), (std::vector<std::string>{said, said}));
  EXPECT_NE(std::find(h.audio.log.begin(), h.audio.log.end(), "wav " + said + " once async"), h.audio.log.end());
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(AudioPrompt, ChoosesTheFileForTheActiveSwitches) {
  const struct {
    bool leftActive, rightActive;
    const char* leftSound;
    const char* rightSound;
    const char* prompt;
  } cases[] = {
      {true, true, "aobj_switch_press_red.wav", "aobj_switch_press_blue.wav", "aobj_switch_press_any.wav"},
      {true, true, "aobj_switch_space_bar.wav", "aobj_switch_press_blue.wav", "aobj_switch_any_key.wav"},
      {true, true, "none", "aobj_switch_enter_key.wav", "aobj_switch_any_key.wav"},
      {true, true, "aobj_switch_press_red.wav", "none", "aobj_switch_press_any.wav"},
      {true, true, "none", "none", ""},
      {true, false, "aobj_switch_press_red.wav", "aobj_switch_press_blue.wav", "aobj_switch_press_red.wav"},
      {false, true, "aobj_switch_press_red.wav", "aobj_switch_enter_key.wav", "aobj_switch_enter_key.wav"},
      {true, false, "none", "aobj_switch_press_blue.wav", ""},
      {false, false, "aobj_switch_press_red.wav", "aobj_switch_press_blue.wav", ""},
  };
  for (const auto& c : cases) {
    test::Harness h;
    h.cx.run.LeftSwitchActive = c.leftActive ? kTrue : kFalse;
    h.cx.run.RightSwitchActive = c.rightActive ? kTrue : kFalse;
    SwitchPicture left, right;
    left.PressSound = c.leftSound;
    right.PressSound = c.rightSound;
    EXPECT_EQ(AudioPromptFile(h.cx, left, right), c.prompt) << c.leftSound << " / " << c.rightSound;
  }
}

TEST_F(SwitchWaitTest, NextEndsTheWaitAtOnceAndStopsTheSound) {
  PlaySoundAsync(h.cx, "music_loop.wav", "LOOP");
  h.events.NotBefore(3).ClickNext();
  h.events.Press(kKeySpace);  // delivered by any further look at the events
  WaitForSwitch(h.cx, left, right);
  EXPECT_EQ(h.cx.run.NextRequested, 1);
  EXPECT_EQ(h.cx.run.AbortWait, kFalse);
  EXPECT_FALSE(h.events.Empty());
  EXPECT_EQ(h.cx.win.LeftPressed, 0);
  EXPECT_EQ(h.audio.WavsPlayed().back(), "com_stop.wav");
}

TEST_F(SwitchWaitTest, APressOfTheInactiveSwitchEndsTheWaitAndCountsAsInappropriate) {
  h.cx.run.LeftSwitchActive = kTrue;
  h.cx.run.RightSwitchActive = kFalse;
  BeginActivityRecord(h.cx, "Test");
  h.events.NotBefore(1).Press(kKeyEnter);
  WaitForSwitch(h.cx, left, right);
  ASSERT_EQ(h.cx.win.RightPressed, 1);
  EXPECT_FALSE(JudgeRightPress(h.cx));
  EXPECT_EQ(h.cx.run.RightPresses, 1);
  EXPECT_EQ(h.cx.run.InappropriateRightPresses, 1);
  EXPECT_EQ(h.cx.run.LeftPresses, 0);
}

TEST_F(SwitchWaitTest, AHeldSpaceBarEndsOneWaitOnly) {
  h.events.KeyDown(kKeySpace);
  WaitForSwitch(h.cx, left, right);
  ASSERT_EQ(h.cx.win.LeftPressed, 1);
  h.cx.win.LeftPressed = 0;
  h.events.KeyDown(kKeySpace).KeyDown(kKeySpace).NotBefore(2).ClickNext();
  WaitForSwitch(h.cx, left, right);
  EXPECT_EQ(h.cx.win.LeftPressed, 0);
  EXPECT_EQ(h.cx.run.NextRequested, 1);
}

// An event pump that can wait for events, as the desktop's does: each wait lets the clock
// run for the time asked and notes when it began, whether the Step picture showed during it,
// and when it ended.
class WaitingPump : public EventPump {
 public:
  struct Wake {
    double from, at;
    bool leftVisible;
  };
  WaitingPump(test::Harness& h, std::function<bool()> leftVisible) : h_(h), leftVisible_(std::move(leftVisible)) {}
  void DoEvents() override { h_.events.DoEvents(); }
  bool WaitForEvents(double seconds) override {
    const double from = h_.clock.Now();
    const bool visible = leftVisible_();
    h_.clock.Sleep(seconds);
    wakes.push_back({from, h_.clock.Now(), visible});
    return true;
  }
  int WakesBefore(double t) const {
    return static_cast<int>(std::count_if(wakes.begin(), wakes.end(), [t](const Wake& w) { return w.at < t; }));
  }
  std::vector<Wake> wakes;

 private:
  test::Harness& h_;
  std::function<bool()> leftVisible_;
};

// Where the platform can wait for events, the wait sleeps until it has something to do: the
// prompt is shown and hidden on time, and between them the wait wakes a few times a second.
TEST_F(SwitchWaitTest, AWaitThatCanSleepWakesForItsPromptsAndOtherwiseRarely) {
  h.cx.run.RightSwitchActive = kFalse;
  h.cx.settings.AudioPromptOn = 2;
  WaitingPump pump(h, [this] { return LeftVisible(); });
  h.cx.platform.events = &pump;
  h.events.NotBefore(20).Press(kKeySpace);
  WaitForSwitch(h.cx, left, right);
  ASSERT_EQ(h.cx.win.LeftPressed, 1);
  EXPECT_LE(pump.WakesBefore(20), 5 * 20);
  const auto shownAt = std::find_if(pump.wakes.begin(), pump.wakes.end(), [](const auto& w) { return w.leftVisible; });
  ASSERT_NE(shownAt, pump.wakes.end());
  EXPECT_GT(shownAt->from, 5.0);
  EXPECT_LT(shownAt->from, 5.05);
  const auto hiddenAt = std::find_if(shownAt, pump.wakes.end(), [](const auto& w) { return !w.leftVisible; });
  ASSERT_NE(hiddenAt, pump.wakes.end());
  EXPECT_GT(hiddenAt->from, 7.0);
  EXPECT_LT(hiddenAt->from, 7.05);
}

// A press held for the acceptance time counts when that time is over, not at the next look
// the wait would make anyway.
TEST_F(SwitchWaitTest, AWaitThatCanSleepAcceptsAHeldPressWhenItIsDue) {
  h.cx.settings.VisualPromptOn = 2;
  h.cx.settings.AudioPromptOn = 2;
  h.cx.switches.acceptanceMs = 300;
  WaitingPump pump(h, [] { return false; });
  h.cx.platform.events = &pump;
  h.events.NotBefore(1.0).KeyDown(kKeySpace);
  WaitForSwitch(h.cx, left, right);
  ASSERT_EQ(h.cx.win.LeftPressed, 1);
  ASSERT_FALSE(pump.wakes.empty());
  EXPECT_GE(pump.wakes.back().at, 1.3);
  EXPECT_LT(pump.wakes.back().at, 1.35);
}

}  // namespace
}  // namespace pv
