// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/keys.h"
#include "runtime/press_log.h"
#include "runtime/press_log_format.h"
#include "runtime/press_rules.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "runtime/switch_wait.h"
#include "red_and_blue_switches.h"
#include "support/harness.h"
#include "support/temp_folder.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

// The heading of the log's first version, and of the log as the program writes it now.
const char kHeading[] = "date,time,activity,segment,switch,counted,latency_ms,prompt,input\r\n";
const char kWrittenHeading[] = "date,time,activity,segment,switch,counted,latency_ms,prompt,input,scanning\r\n";

constexpr SwitchInput kSpace{InputKind::Key, keys::kSpace};
constexpr SwitchInput kEnter{InputKind::Key, keys::kEnter};
constexpr SwitchInput kMouse{InputKind::MouseButton, kMouseLeft};
constexpr SwitchInput kPadA{InputKind::ControllerButton, kControllerA};

// A press of an input `at` seconds after its wait began, let go at once or `heldFor` later.
struct Tap {
  double at;
  SwitchInput input = kSpace;
  double heldFor = 0;
};

// One turn of an activity: the switches that are active, the presses made during the wait,
// and those made during the action that follows the wait.
struct TurnScript {
  TurnScript(bool left, bool right, std::vector<Tap> wait, std::vector<SwitchInput> action = {})
      : leftActive(left), rightActive(right), inWait(std::move(wait)), duringAction(std::move(action)) {}
  bool leftActive, rightActive;
  std::vector<Tap> inWait;
  std::vector<SwitchInput> duringAction;
};

// An activity on the harness that judges every press by the common rule: the student Ann,
// the switch pictures red and blue, the visual prompt after 5 seconds and the spoken one
// after 10, the clock at 10:00:00 on 2 January 2027 when the activity's record begins.
struct LoggedActivity {
  LoggedActivity() {
    h.clock.SetStep(0);
    test::GiveRedAndBlueSwitches(h, left, right);
    h.cx.CurrentStudent = "Ann";
    h.clock.localTime = {2027, 1, 2, 10, 5};
    h.cx.run.PressLog.segment = 8;
  }

  void Begin(const std::string& title = "Lesson 3: Soccer") { BeginActivityRecord(h.cx, title); }

  // Schedules a press on the fake event pump. The wait looks at the events every 5 ms, so a
  // press meant for a moment on that grid is queued just before it.
  void Schedule(double waitStart, const Tap& tap) {
    const double at = waitStart + tap.at - 0.002;
    const SwitchInput input = tap.input;
    if (tap.heldFor == 0) {
      h.events.NotBefore(at).Call([this, input] {
        SwitchInputDown(h.cx, input);
        SwitchInputUp(h.cx, input);
      });
      return;
    }
    h.events.NotBefore(at).Call([this, input] { SwitchInputDown(h.cx, input); });
    h.events.NotBefore(at + tap.heldFor).Call([this, input] { SwitchInputUp(h.cx, input); });
  }

  // Waits, judges the press as the common rule does, lets the action's presses come, and
  // clears the flags, as every activity's turn does.
  void Turn(const TurnScript& turn) {
    h.cx.run.LeftSwitchActive = turn.leftActive ? kTrue : kFalse;
    h.cx.run.RightSwitchActive = turn.rightActive ? kTrue : kFalse;
    const double waitStart = h.clock.Now();
    for (const Tap& tap : turn.inWait) Schedule(waitStart, tap);
    WaitForSwitch(h.cx, left, right);
    if (h.cx.win.LeftPressed == 1) JudgeLeftPress(h.cx);
    if (h.cx.win.RightPressed == 1) JudgeRightPress(h.cx);
    for (const SwitchInput& input : turn.duringAction) {
      SwitchInputDown(h.cx, input);
      SwitchInputUp(h.cx, input);
    }
    h.cx.platform.events->DoEvents();
    h.cx.win.LeftPressed = h.cx.win.RightPressed = 0;
  }

  void End() { WriteActivityStatistics(h.cx); }

  std::string Log() const { return h.Read("Ann.presses.csv"); }

  test::Harness h;
  SwitchPicture left, right;
};

class PressLogTest : public ::testing::Test, public LoggedActivity {};

TEST_F(PressLogTest, EveryKindOfPressGivesItsLine) {
  const SwitchSettings plain;
  SwitchSettings acceptance;
  acceptance.acceptanceMs = 100;
  SwitchSettings release;
  release.releaseMs = 1000;
  SwitchSettings mouseAndPad;
  mouseAndPad.step = {kMouse};
  mouseAndPad.select = {kPadA};
  const struct {
    const char* name;
    SwitchSettings switches;
    int visualOn, audioOn;
    std::vector<TurnScript> turns;
    std::vector<std::string> lines;  // after the date and the activity's title and segment
  } cases[] = {
      {"before any prompt", plain, 1, 1, {{true, true, {{1.0}}}}, {"10:00:01.000|Step,appropriate,1000,none,key:Space"}},
      {"after the visual prompt, shown", plain, 1, 1, {{true, true, {{6.0, kEnter}}}},
       {"10:00:06.000|Select,appropriate,6000,visual,key:Enter"}},
      {"after the visual prompt, shown and hidden again", plain, 1, 1, {{true, true, {{8.5}}}},
       {"10:00:08.500|Step,appropriate,8500,visual,key:Space"}},
      {"after the spoken prompt, while it is said", plain, 2, 1, {{true, true, {{10.5}}}},
       {"10:00:10.500|Step,appropriate,10500,audio,key:Space"}},
      {"after both prompts", plain, 1, 1, {{true, true, {{12.0}}}},
       {"10:00:12.000|Step,appropriate,12000,visual+audio,key:Space"}},
      {"a switch that is not active", plain, 1, 1, {{true, false, {{2.0, kEnter}}}},
       {"10:00:02.000|Select,inappropriate,2000,none,key:Enter"}},
      {"during an action", plain, 1, 1, {{true, true, {{1.0}}, {kSpace, kEnter}}},
       {"10:00:01.000|Step,appropriate,1000,none,key:Space", "10:00:01.500|Step,dropped,,none,key:Space",
        "10:00:01.500|Select,dropped,,none,key:Enter"}},
      {"too short, then long enough", acceptance, 1, 1, {{true, true, {{1.0, kSpace, 0.05}, {2.0, kSpace, 0.2}}}},
       {"10:00:01.000|Step,ignored-short,1000,none,key:Space", "10:00:02.100|Step,appropriate,2100,none,key:Space"}},
      {"too soon after the last release", release, 1, 1, {{true, true, {{1.0}}}, {true, true, {{0.2}, {1.8}}}},
       {"10:00:01.000|Step,appropriate,1000,none,key:Space", "10:00:01.700|Step,ignored-soon,200,none,key:Space",
        "10:00:03.300|Step,appropriate,1800,none,key:Space"}},
      {"a mouse button and a controller button", mouseAndPad, 1, 1,
       {{true, true, {{1.0, kMouse}}}, {false, true, {{3.0, kPadA}}}},
       {"10:00:01.000|Step,appropriate,1000,none,mouse:left",
        "10:00:04.500|Select,appropriate,3000,none,controller:0:a"}},
  };
  // Every wait ends with the stop sound, which takes the fake sound card half a second: a
  // press during the action, and the next wait, come half a second after the wait's end.
  for (const auto& c : cases) {
    LoggedActivity t;
    t.h.cx.switches = c.switches;
    t.h.cx.settings.VisualPromptOn = static_cast<std::int16_t>(c.visualOn);
    t.h.cx.settings.AudioPromptOn = static_cast<std::int16_t>(c.audioOn);
    t.Begin();
    for (const TurnScript& turn : c.turns) t.Turn(turn);
    t.End();
    std::string expected = kWrittenHeading;
    for (const std::string& line : c.lines) {
      const std::size_t bar = line.find('|');
      expected += "2027-01-02," + line.substr(0, bar) + ",Lesson 3: Soccer,8," + line.substr(bar + 1) + ",two-switch\r\n";
    }
    EXPECT_EQ(t.Log(), expected) << c.name;
  }
}

TEST_F(PressLogTest, TheStatisticsFilesAreTheSameWithAndWithoutTheLog) {
  auto play = [](LoggedActivity& t) {
    t.Begin();
    t.Turn({true, true, {{1.0}}});
    t.Turn({true, false, {{2.0, kEnter}}});
    t.Turn({true, true, {{7.0}}, {kSpace}});
    t.End();
  };
  LoggedActivity withLog;
  play(withLog);
  LoggedActivity withoutLog;
  fs::create_directory(withoutLog.h.folder / "Ann.presses.csv");  // in the way: the log cannot be written
  play(withoutLog);
  for (const char* file : {"Ann.sta", "Ann.csv"}) {
    EXPECT_FALSE(withLog.h.Read(file).empty()) << file;
    EXPECT_EQ(withLog.h.Read(file), withoutLog.h.Read(file)) << file;
  }
  EXPECT_EQ(ReadPressLog(withLog.Log()).lines.size(), 4u);
  EXPECT_TRUE(withLog.h.cx.run.StatisticsFailure.empty());
  // The teacher is told at the end of the run, with the other unsaved records.
  const UnsavedRecords& told = withoutLog.h.cx.run.StatisticsFailure;
  EXPECT_EQ(told.pressesNotLogged, std::vector<std::string>{"Lesson 3: Soccer"});
  EXPECT_TRUE(told.notSaved.empty());
  const std::string message = UnsavedRecordsMessage(told);
  EXPECT_NE(message.find("press log"), std::string::npos) << message;
  EXPECT_NE(message.find("\"Lesson 3: Soccer\""), std::string::npos) << message;
}

TEST_F(PressLogTest, TheTeacherAndAnActivityWithoutARecordLeaveNoLog) {
  h.cx.CurrentStudent = kTeacher;
  Begin();
  Turn({true, true, {{1.0}}});
  End();
  EXPECT_FALSE(fs::exists(h.folder / "teacher.presses.csv"));

  // Segment 1 keeps no record: its presses are not the log's either.
  h.cx.CurrentStudent = "Ann";
  Turn({true, true, {{1.0}}});
  End();
  EXPECT_FALSE(fs::exists(h.folder / "Ann.presses.csv"));
}

TEST_F(PressLogTest, AnActivityEndedByNextOrActivitiesLogsWhatWasPressedUntilThen) {
  for (const bool next : {true, false}) {
    LoggedActivity t;
    t.Begin();
    t.Turn({true, true, {{1.0}, {1.5, kEnter}}});  // the second press comes during the action
    const double waitStart = t.h.clock.Now();
    t.h.events.NotBefore(waitStart + 3);
    if (next) {
      t.h.events.ClickNext();
    } else {
      t.h.events.ClickQuit();
    }
    WaitForSwitch(t.h.cx, t.left, t.right);
    t.End();
    const PressLog log = ReadPressLog(t.Log());
    ASSERT_EQ(log.lines.size(), 2u) << next;
    EXPECT_EQ(log.lines[0].counted, PressCounted::Appropriate);
    EXPECT_EQ(log.lines[1].counted, PressCounted::Dropped);
    EXPECT_EQ(log.skippedLines, 0);
  }
}

// A WAV file's header announcing `seconds` of 8 kHz, 8-bit mono sound.
void WriteWavHeader(const fs::path& path, double seconds) {
  const auto le32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  };
  const std::uint32_t data = static_cast<std::uint32_t>(seconds * 8000);
  std::string bytes = "RIFF" + le32(36 + data) + "WAVEfmt " + le32(16);
  bytes += std::string{1, 0, 1, 0} + le32(8000) + le32(8000) + std::string{1, 0, 8, 0};
  bytes += "data" + le32(data);
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(PressLogTest, TheFirstWaitCountsFromTheEndOfTheIntroduction) {
  WriteWavHeader(h.folder / "aobj_say_kick_ball.wav", 3.0);
  Begin();
  PlaySoundAsync(h.cx, "aobj_say_kick_ball.wav", "DONT_LOOP");
  Turn({true, true, {{5.0}}});
  Turn({true, true, {{2.0}}});  // the next wait counts from its own start
  PlaySoundAsync(h.cx, "aobj_say_kick_ball.wav", "DONT_LOOP");
  Turn({true, true, {{1.0}}});
  End();
  const PressLog log = ReadPressLog(Log());
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].latencyMs, 2000);
  EXPECT_EQ(log.lines[1].latencyMs, 2000);
  EXPECT_EQ(log.lines[2].latencyMs, 1000);

  // A press while the introduction is still speaking came no time after it ended.
  LoggedActivity t;
  WriteWavHeader(t.h.folder / "aobj_say_kick_ball.wav", 3.0);
  t.Begin();
  PlaySoundAsync(t.h.cx, "aobj_say_kick_ball.wav", "DONT_LOOP");
  t.Turn({true, true, {{1.0}}});
  t.End();
  ASSERT_EQ(ReadPressLog(t.Log()).lines.size(), 1u);
  EXPECT_EQ(ReadPressLog(t.Log()).lines[0].latencyMs, 0);
}

// A clock whose time of day is put back an hour (summer time ends) once `backwards` is set.
class TimeChangeClock : public test::FakeClock {
 public:
  using FakeClock::FakeClock;
  double SecondsSinceMidnight() override { return FakeClock::SecondsSinceMidnight() - (backwards ? 3600 : 0); }
  bool backwards = false;
};

TEST_F(PressLogTest, AChangeOfTheComputersTimeNeverGivesANegativeLatencyNorMovesAPressBack) {
  TimeChangeClock clock(86399.0, 0);  // 23:59:59
  test::FakeEventPump events(clock);
  h.cx.platform.clock = &clock;
  h.cx.platform.events = &events;
  Begin();
  double waitStart = clock.Now();
  h.cx.run.LeftSwitchActive = kTrue;
  events.NotBefore(waitStart + 0.998).Call([&] {
    clock.backwards = true;
    SwitchInputDown(h.cx, kSpace);
    SwitchInputUp(h.cx, kSpace);
  });
  WaitForSwitch(h.cx, left, right);
  JudgeLeftPress(h.cx);
  h.cx.win.LeftPressed = 0;
  waitStart = clock.Now();
  events.NotBefore(waitStart + 0.498).Call([&] {
    SwitchInputDown(h.cx, kSpace);
    SwitchInputUp(h.cx, kSpace);
  });
  WaitForSwitch(h.cx, left, right);
  JudgeLeftPress(h.cx);
  End();
  EXPECT_EQ(Log(), std::string(kWrittenHeading) +
                       "2027-01-03,00:00:00.000,Lesson 3: Soccer,8,Step,appropriate,1000,none,key:Space,two-switch\r\n"
                       "2027-01-03,00:00:00.500,Lesson 3: Soccer,8,Step,appropriate,500,none,key:Space,two-switch\r\n");
}

// Appends as the system does, but the computer stops once the first `keep` bytes of the
// append are on the disk.
class CrashingAppend : public test::FakeFiles {
 public:
  explicit CrashingAppend(std::size_t keep) : keep_(keep) {}
  FileStatus AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                         const std::string& cutOff) override {
    bool exists = false;
    std::string before, after;
    posix::Read(path, SIZE_MAX, exists, before);
    const std::string scratch = path + ".scratch";
    if (exists) posix::WriteDurably(scratch, before);
    posix::AppendLines(scratch, heading, lines, cutOff);
    posix::Read(scratch, SIZE_MAX, exists, after);
    posix::Remove(scratch);
    appended = after.size() - before.size();
    posix::WriteDurably(path, after.substr(0, before.size() + std::min(keep_, appended)));
    return keep_ >= appended ? FileStatus{} : FileStatus{"the computer stopped"};
  }
  std::size_t appended = 0;

 private:
  std::size_t keep_;
};

TEST_F(PressLogTest, ACrashAtAnyMomentOfAnAppendLosesNoEarlierLine) {
  // Two activities logged, then a third cut off after every number of bytes in turn, then a
  // fourth: the first two and the fourth are read back whole, whatever the third left.
  auto activity = [](LoggedActivity& t, const std::string& title, Files& files) {
    t.Begin(title);
    t.Turn({true, true, {{1.0}}});
    t.Turn({true, false, {{2.0, kEnter}}});
    t.h.cx.platform.files = &files;
    AppendActivityPresses(t.h.cx);
    t.h.cx.platform.files = &t.h.files;
  };
  for (const bool first : {true, false}) {
    std::size_t length = 1;
    for (std::size_t keep = 0; keep <= length; ++keep) {
      LoggedActivity t;
      if (!first) {
        activity(t, "Lesson 3: Soccer", t.h.files);
        activity(t, "Lesson 3: Bowling", t.h.files);
      }
      const PressLog earlier = ReadPressLog(t.Log());
      CrashingAppend crash(keep);
      activity(t, "Lesson 3: Billiards", crash);
      length = crash.appended;
      const PressLog torn = ReadPressLog(t.Log());
      ASSERT_GE(torn.lines.size(), earlier.lines.size()) << keep;
      EXPECT_TRUE(std::equal(earlier.lines.begin(), earlier.lines.end(), torn.lines.begin())) << keep;
      EXPECT_LE(torn.skippedLines, 1) << keep;

      activity(t, "Lesson 4: Rocket", t.h.files);
      const PressLog later = ReadPressLog(t.Log());
      EXPECT_TRUE(std::equal(earlier.lines.begin(), earlier.lines.end(), later.lines.begin())) << keep;
      ASSERT_GE(later.lines.size(), 2u) << keep;
      EXPECT_EQ(later.lines[later.lines.size() - 2].activity, "Lesson 4: Rocket") << keep;
      EXPECT_EQ(later.lines.back().activity, "Lesson 4: Rocket") << keep;
      EXPECT_EQ(later.lines.back().counted, PressCounted::Inappropriate) << keep;
      EXPECT_LE(later.skippedLines, 1) << keep;
    }
  }
}

TEST(PressLogReading, DamagedLinesAreLeftOutAndTold) {
  const std::string heading = kHeading;
  const std::string good = "2027-01-02,10:00:01.000,Lesson 3: Soccer,8,Step,appropriate,1000,none,key:Space\r\n";
  const struct {
    const char* name;
    std::string bytes;
    std::size_t lines;
    int skipped, firstSkipped;
    const char* reason;
  } cases[] = {
      {"a clean log", heading + good + good, 2, 0, 0, ""},
      {"the last line cut off", heading + good + good.substr(0, 30), 1, 1, 3, "it is cut off"},
      {"a line cut off and ended by the next append", heading + good.substr(0, 75) + ",cut off\r\n" + good, 1, 1, 2,
       "it is cut off"},
      {"a line with a field too few", heading + "2027-01-02,10:00:01.000,Soccer,8,Step,appropriate,1000,none\r\n" + good, 1,
       1, 2, "it has 8 fields, not 9"},
      {"a date that is none", heading + "2027-13-02,10:00:01.000,Soccer,8,Step,appropriate,,none,key:Space\r\n" + good,
       1, 1, 2, "its date is not one of ours"},
      {"an outcome that is none", heading + "2027-01-02,10:00:01.000,Soccer,8,Step,maybe,,none,key:Space\r\n", 0, 1, 2,
       "its counted is not one of ours"},
      {"an input name cut short", heading + "2027-01-02,10:00:01.000,Soccer,8,Step,dropped,,none,key:Spa\r\n", 0, 1, 2,
       "its input is not one of ours"},
      {"a heading cut off, then lines", "date,time,acti\r\n" + good, 1, 1, 1, "its heading is cut off"},
      {"no heading at all", good, 1, 0, 0, ""},
      {"a title with a comma and quotes, quoted",
       heading + "2027-01-02,10:00:01.000,\"Lesson 6: \"\"Pizza\"\", large\",15,Select,dropped,,none,key:Enter\r\n", 1, 0,
       0, ""},
      {"line ends of a spreadsheet (LF)", "date,time,activity,segment,switch,counted,latency_ms,prompt,input\n" +
                                              good.substr(0, good.size() - 2) + "\n",
       1, 0, 0, ""},
      {"the columns in another order, one more",
       "input,scanning,date,time,activity,segment,switch,counted,latency_ms,prompt,remark\r\n"
       "key:Space,automatic 2.5,2027-01-02,10:00:01.000,Soccer,8,Step,appropriate,1000,none,yes\r\n",
       1, 0, 0, ""},
  };
  for (const auto& c : cases) {
    const PressLog log = ReadPressLog(c.bytes);
    EXPECT_EQ(log.lines.size(), c.lines) << c.name;
    EXPECT_EQ(log.skippedLines, c.skipped) << c.name;
    EXPECT_EQ(log.firstSkippedLine, c.firstSkipped) << c.name;
    EXPECT_EQ(log.firstSkippedReason, c.reason) << c.name;
  }
  auto bytesOf = [&](const std::string& name) {
    return std::find_if(std::begin(cases), std::end(cases), [&](const auto& c) { return c.name == name; })->bytes;
  };
  const std::string quotedBytes = bytesOf("a title with a comma and quotes, quoted");
  const PressLog quoted = ReadPressLog(quotedBytes);
  ASSERT_EQ(quoted.lines.size(), 1u);
  EXPECT_EQ(quoted.lines[0].activity, "Lesson 6: \"Pizza\", large");
  // Written again: a line of the first version gains the scanning column, two switches.
  const std::string quotedLine = quotedBytes.substr(heading.size());
  EXPECT_EQ(PressLogLines(quoted.lines), quotedLine.substr(0, quotedLine.size() - 2) + ",two-switch\r\n");
  const PressLog reordered = ReadPressLog(bytesOf("the columns in another order, one more"));
  ASSERT_EQ(reordered.lines.size(), 1u);
  EXPECT_EQ(PressLogLines(reordered.lines),
            good.substr(0, good.find("Lesson")) + "Soccer,8,Step,appropriate,1000,none,key:Space,automatic 2.5\r\n");
}

TEST(PressLogAppend, TheSystemAppendStartsANewLineAfterOneCutOff) {
  test::TempFolder folder;
  const std::string path = folder.In("Ann.presses.csv");
  ASSERT_TRUE(posix::AppendLines(path, "h\r\n", "a\r\n", "").Ok());
  ASSERT_TRUE(posix::AppendLines(path, "h\r\n", "b\r\n", "").Ok());
  std::ofstream(path, std::ios::app) << "c,cut";
  ASSERT_TRUE(posix::AppendLines(path, "h\r\n", "d\r\n", ",X").Ok());
  std::ofstream(path, std::ios::app) << "e,\"in quotes";
  ASSERT_TRUE(posix::AppendLines(path, "h\r\n", "f\r\n", ",X").Ok());
  bool exists = false;
  std::string bytes;
  posix::Read(path, SIZE_MAX, exists, bytes);
  EXPECT_EQ(bytes, "h\r\na\r\nb\r\nc,cut,X\r\nd\r\ne,\"in quotes\",X\r\nf\r\n");
  // A link in the log's place is not followed.
  fs::create_symlink(folder.In("elsewhere"), folder.In("Bo.presses.csv"));
  EXPECT_FALSE(posix::AppendLines(folder.In("Bo.presses.csv"), "h\r\n", "a\r\n", "").Ok());
  EXPECT_FALSE(fs::exists(folder.In("elsewhere")));
}

}  // namespace
}  // namespace pv
