// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic scanning in Lessons 5, 6 and 7: the program makes the Step action every
// ScanSeconds while the activity waits, a student with one switch presses it only when the
// place reached is the one to take (the only prompt then asks for it), and every activity
// plays to its end. The record holds the student's presses alone.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/segment_table.h"
#include "lesson5_7_fixture.h"
#include "runtime/driver.h"
#include "runtime/keys.h"
#include "runtime/press_log_format.h"

namespace pv::test {
namespace {

// A student with one switch, here the Enter key: in each wait for a press it presses once the
// wait has run `pressAfter` seconds, when the switch it has is prompted for; otherwise it waits.
class OneSwitchStudent {
 public:
  struct Wait {
    double began = 0;
    double ended = -1;   // when the wait's stop sound played
    bool prompted = false;  // Select was prompted: the place reached is one to take
    int scanIndex = 0;
    bool pressed = false;
  };

  OneSwitchStudent(Harness& h, double pressAfter, int key = kKeyEnter) : h_(h), pressAfter_(pressAfter), key_(key) {
    h_.events.WhenIdle([this] { OnIdle(); });
    h_.audio.onNote = [this](const std::string& line) {
      if (!waits.empty() && waits.back().ended < 0 && line.find("com_stop.wav") != std::string::npos) {
        waits.back().ended = h_.clock.Now();
      }
      // The spoken prompts: the Select switch's press sound (the Enter key's, here) only.
      selectPrompts += line.find("aobj_switch_enter_key.wav") != std::string::npos;
      otherPrompts += line.find("aobj_switch_space_bar.wav") != std::string::npos ||
                      line.find("aobj_switch_any_key.wav") != std::string::npos;
    };
  }

  std::vector<Wait> waits;
  int selectPrompts = 0, otherPrompts = 0;
  int Presses() const {
    int n = 0;
    for (const Wait& w : waits) n += w.pressed;
    return n;
  }

 private:
  void OnIdle() {
    Context& cx = h_.cx;
    if (!cx.win.WaitingForSwitch) {
      inWait_ = false;
      return;
    }
    if (!inWait_) {
      inWait_ = true;
      waits.push_back({h_.clock.Now(), -1, cx.run.RightSwitchActive != kFalse, cx.sprites.ScanIndex, false});
      EXPECT_EQ(cx.run.LeftSwitchActive, kFalse) << "the Step switch is never prompted for";
      // A game that never ends: the teacher ends it.
      if (waits.size() > 3000 && h_.events.deliver) h_.events.deliver(ScriptedEvent{ScriptedEvent::Kind::ClickQuit, 0, {}});
      return;
    }
    Wait& w = waits.back();
    if (w.prompted && !w.pressed && h_.clock.Now() - w.began >= pressAfter_ && h_.events.deliver) {
      w.pressed = true;
      h_.events.deliver(ScriptedEvent{ScriptedEvent::Kind::KeyDown, key_, {}});
      h_.events.deliver(ScriptedEvent{ScriptedEvent::Kind::KeyUp, key_, {}});
    }
  }

  Harness& h_;
  double pressAfter_;
  int key_;
  bool inWait_ = false;
};

void Automatic(Harness& h, double seconds) {
  h.cx.profile.Scanning = ScanMode::Automatic;
  h.cx.profile.ScanTenths = static_cast<int>(std::lround(seconds * 10));
}

struct GameCase {
  int segment;
  const char* title;
  int selectsPerRepetition;  // the places taken to complete one repetition
  int scanPlaces;            // places of the scan pointer (0: the game moves a ring, a ball, a pusher)
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.title; }

// From the lessons: Arcade fires four projectiles, a face takes three features, the board
// six buttons, the table and the pizza seven items, Sounds seven sounds, Ring Toss three
// pegs, Basketball one basket a repetition.
const GameCase kGames[] = {
    {13, "Lesson 5: Arcade", 4, 0},
    {14, "Lesson 5: Making a Face", 3, 3},
    {15, "Lesson 5: Colored Buttons", 6, 6},
    {16, "Lesson 5: Make a Face with Choices", 3, 3},
    {17, "Lesson 6: Setting the Table", 7, 3},
    {18, "Lesson 6: Sounds", 7, 3},
    {19, "Level 6: Pizza", 7, 3},
    {20, "Lesson 7: Ring Toss", 3, 0},
    {21, "Lesson 7: Basketball", 1, 0},
};

class AutomaticScanning : public ::testing::TestWithParam<std::tuple<GameCase, double>> {};

TEST_P(AutomaticScanning, EachGamePlaysToItsEndWithTheSelectingSwitchAlone) {
  const auto& [game, seconds] = GetParam();
  ActivityCase a(2);
  Automatic(a.h, seconds);
  // The one switch is Select at one interval and the Step switch at the other: either selects.
  OneSwitchStudent student(a.h, seconds / 5, seconds < 1 ? kKeyEnter : kKeySpace);
  a.h.cx.run.PressLog.segment = game.segment;  // as the driver says it
  PrepareActivityScreen(a.h.cx);
  SegmentTable()[game.segment - 1].Run(a.h.cx);

  // The record: the student's Select presses only, none of them inappropriate.
  const PressCounts expected{0, static_cast<std::int16_t>(2 * game.selectsPerRepetition), 0, 0};
  EXPECT_EQ(CountsOf(a.h.cx), expected);
  const StatisticsRecord record = ReadNewestRecord(a.h, "student");
  EXPECT_EQ(record.title, game.title);
  EXPECT_EQ(record.counts, expected);
  EXPECT_EQ(student.Presses(), 2 * game.selectsPerRepetition);
  EXPECT_GT(student.selectPrompts, 0);
  EXPECT_EQ(student.otherPrompts, 0) << "only the selecting switch is prompted for";
  EXPECT_EQ(a.h.dialogs.messages, std::vector<std::string>{});
  EXPECT_EQ(a.h.cx.run.AutomaticScanSeconds, 0) << "automatic scanning ends with the game";

  // The press log: one line for each of the student's presses, each naming the scanning.
  const PressLog log = ReadPressLog(a.h.Read("student.presses.csv"));
  EXPECT_EQ(log.skippedLines, 0) << log.firstSkippedReason << "\n" << a.h.Read("student.presses.csv").substr(0, 400);
  EXPECT_EQ(static_cast<int>(log.lines.size()), 2 * game.selectsPerRepetition);
  for (const PressLogLine& line : log.lines) {
    EXPECT_EQ(line.side, SwitchSide::Select) << "either switch selects";
    EXPECT_EQ(line.counted, PressCounted::Appropriate);
    EXPECT_EQ(line.scanTenths, std::lround(seconds * 10));
  }
  const std::string bytes = a.h.Read("student.presses.csv");
  EXPECT_NE(bytes.find(seconds < 1 ? ",automatic 0.5\r\n" : ",automatic 3\r\n"), std::string::npos);

  // Every wait without a press ended by the program's step, ScanSeconds after it began;
  // the next wait begins after that step, so the interval starts again from each step.
  ASSERT_GT(student.waits.size(), static_cast<std::size_t>(2 * game.selectsPerRepetition));
  int steps = 0;
  for (std::size_t i = 0; i + 1 < student.waits.size(); ++i) {
    const OneSwitchStudent::Wait& w = student.waits[i];
    if (w.pressed) continue;
    ++steps;
    ASSERT_GE(w.ended, 0) << "wait " << i;
    EXPECT_GE(w.ended - w.began, seconds) << "wait " << i << " ended before its interval";
    EXPECT_LT(w.ended - w.began, seconds + 0.05) << "wait " << i << " went on past its interval";
    // The pointer moved on by one place (a Select or a new round may come in between).
    const OneSwitchStudent::Wait& next = student.waits[i + 1];
    if (game.scanPlaces > 0 && w.scanIndex > 0 && !next.pressed && next.began > w.ended && next.scanIndex != 1) {
      EXPECT_EQ(next.scanIndex, w.scanIndex % game.scanPlaces + 1) << "wait " << i;
    }
  }
  EXPECT_GT(steps, 0);
}

INSTANTIATE_TEST_SUITE_P(Lessons5To7, AutomaticScanning, ::testing::Combine(::testing::ValuesIn(kGames), ::testing::Values(0.5, 3.0)),
                         [](const auto& info) {
                           const GameCase& g = std::get<0>(info.param);
                           return "Segment" + std::to_string(g.segment) + "Every" +
                                  (std::get<1>(info.param) < 1 ? std::string("HalfSecond") : std::string("ThreeSeconds"));
                         });

// With two switches (the default) nothing moves by itself: the wait goes on until a press.
TEST(AutomaticScanning, WithTwoSwitchesThePointerWaitsForTheStepSwitch) {
  ActivityCase a(1);
  a.run.Step().Step().Next();
  a.run.Run(SegmentTable()[16].Run);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(CountsOf(a.h.cx), (PressCounts{2, 0, 0, 0}));
}

// The Step switch selects too, and a press made while the program steps selects where the
// step ends: in Basketball, pressed while the ball glides to the basket, the ball is thrown.
TEST(AutomaticScanning, EitherSwitchSelectsAndAPressDuringTheStepSelectsWhereItEnds) {
  ActivityCase a(1);
  Automatic(a.h, 3);
  OneSwitchStudent student(a.h, 100, kKeySpace);  // never presses by itself
  int automaticSteps = 0;
  std::size_t stepAfterWait = 0;
  a.h.delays.onDelay = [&](double) {
    if (!a.h.cx.run.AutomaticStep || student.waits.size() == stepAfterWait) return;
    stepAfterWait = student.waits.size();
    // The second step takes the ball from place 2 to the basket at place 3; the press is
    // delivered when the activity next lets events run, after the glide.
    if (++automaticSteps == 2) a.h.events.Press(kKeySpace);
  };
  PrepareActivityScreen(a.h.cx);
  SegmentTable()[20].Run(a.h.cx);
  EXPECT_EQ(automaticSteps, 2);
  EXPECT_EQ(CountsOf(a.h.cx), (PressCounts{0, 1, 0, 0})) << "one Select, at the basket";
  EXPECT_TRUE(Contains(a.run.SoundsBetween(0, a.h.audio.log.size()), "aobj_basketball_cheer.wav"));
  EXPECT_FALSE(Contains(a.run.SoundsBetween(0, a.h.audio.log.size()), "aobj_basketball_bounce.wav"));
}

}  // namespace
}  // namespace pv::test
