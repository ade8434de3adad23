// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options window: moving the record between file and controls, the student list,
// the repetition buttons, and the speed page's loops and checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/model/options_window.h"
#include "frontend/model/speed_calibration.h"
#include "students/student_settings.h"
#include "support/harness.h"

namespace pv {
namespace {

struct CountingView : OptionsView {
  OptionsWindow* window = nullptr;
  test::FakeClock* clock = nullptr;
  int moves = 0;
  int focusBack = 0;
  std::vector<std::string> shownSpeeds;  // each new text of the speed box
  void Refresh() override {
    if (shownSpeeds.empty() || shownSpeeds.back() != window->controls.TextSpeed) shownSpeeds.push_back(window->controls.TextSpeed);
  }
  void SpeedPictureMoved() override {
    ++moves;
    // A move at count c costs as a Delay of that count would: 200 moves at 3000 take 0.12 s.
    if (clock && !window->controls.TextSpeed.empty()) clock->Advance((SpeedTextValue(window->controls.TextSpeed) + 1) * 2e-7);
  }
  void FocusTextSpeed() override { ++focusBack; }
};

struct OptionsFixture : ::testing::Test {
  test::Harness h;
  CountingView view;
  OptionsWindow window{&view};
  OptionsFixture() {
    view.window = &window;
    h.clock.SetStep(0);
  }
  void Student(const std::string& name, const StudentSettings& s) {
    std::ofstream(h.folder / (name + ".lgn"), std::ios::binary) << FormatStudentSettings(s);
  }
  std::string Bytes(const std::string& name) {
    std::ifstream in(h.folder / (name + ".lgn"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

const StudentSettings kAnn{4321, 12, 2, 9, 4, 2, 25, 1, 7};
const StudentSettings kBob{1234, 5, 1, 3, 8, 1, 2, 2, 19};

TEST_F(OptionsFixture, ControlsShowTheRecordAndAudioDoneRewritesTheSameValues) {
  Student("Ann", kAnn);
  h.cx.CurrentStudent = "Ann";
  const std::string before = Bytes("Ann");
  std::filesystem::remove(h.folder / "Ann.lgn");
  Student("Ann", kAnn);
  window.Form_Activate(h.cx);
  EXPECT_EQ(window.controls.TextSpeed, "4321");
  EXPECT_EQ(window.controls.labMaxNumPresses, "12");
  EXPECT_EQ(window.controls.OptMusic, 2);
  EXPECT_EQ(window.controls.OptSwitchImageLeft, 9);
  EXPECT_EQ(window.controls.OptSwitchImageRight, 4);
  EXPECT_EQ(window.controls.OptVisual, 2);
  EXPECT_EQ(window.controls.SliderSwitch, 25);
  EXPECT_EQ(window.controls.OptAudio, 1);
  EXPECT_EQ(window.controls.SliderAudio, 7);
  EXPECT_EQ(window.panel, OptionsPanel::FrameAllOptions);
  EXPECT_EQ(*window.ListLogonOptions.Selected(), "Ann");

  std::filesystem::remove(h.folder / "Ann.lgn");  // proves it is written again
  window.ShowPage(OptionsPanel::FrameAudio);
  window.PageDone_Click(h.cx);
  EXPECT_EQ(Bytes("Ann"), before);
  EXPECT_EQ(window.panel, OptionsPanel::FrameAllOptions);
}

TEST_F(OptionsFixture, PickingAnotherStudentStoresThePreviousOneFirst) {
  Student("Ann", kAnn);
  Student("Bob", kBob);
  h.cx.CurrentStudent = "Ann";
  window.Form_Activate(h.cx);
  window.ShowPage(OptionsPanel::FrameMusic);
  window.controls.OptMusic = 1;
  window.controls.SliderAudio = 3;
  window.ListLogonOptions_Click(h.cx, 1);  // Bob
  EXPECT_EQ(h.cx.CurrentStudent, "Bob");
  EXPECT_EQ(window.controls.TextSpeed, "1234");
  EXPECT_EQ(window.controls.OptMusic, 1);
  EXPECT_EQ(window.controls.SliderAudio, 19);
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "Ann");
  StudentSettings expected = kAnn;
  expected.MusicOn = 1;
  expected.AudioPromptInterval = 3;
  EXPECT_EQ(h.cx.settings, expected);
}

// Removed on another computer after the list was read: picking it would write its file anew
// from the controls.
TEST_F(OptionsFixture, AStudentRemovedMeanwhileIsNotPickedNorMadeAgain) {
  Student("Ann", kAnn);
  Student("Bob", kBob);
  h.cx.CurrentStudent = "Ann";
  window.Form_Activate(h.cx);
  std::filesystem::remove(h.folder / "Bob.lgn");
  window.ListLogonOptions_Click(h.cx, 1);  // Bob
  EXPECT_EQ(h.cx.CurrentStudent, "Ann");
  EXPECT_EQ(window.ListLogonOptions.items, std::vector<std::string>{"Ann"});
  EXPECT_EQ(*window.ListLogonOptions.Selected(), "Ann");
  window.CmdDone_Click(h.cx);
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Bob.lgn"));
}

TEST_F(OptionsFixture, SaveTakesEveryGroupAndLeavesAGroupWithoutChoice) {
  Student("Ann", kAnn);
  h.cx.CurrentStudent = "Ann";
  window.Form_Activate(h.cx);
  window.controls.OptSwitchImageLeft = 0;  // nothing selected
  window.controls.OptSwitchImageRight = 6;
  window.controls.TextSpeed = "";           // being typed: the speed stays
  window.CmdDone_Click(h.cx);
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "Ann");
  StudentSettings expected = kAnn;
  expected.RightSwitchImage = 6;
  EXPECT_EQ(h.cx.settings, expected);
  EXPECT_EQ(window.controls.OptSwitchImageLeft, 9);  // loaded again
}

TEST_F(OptionsFixture, RepetitionButtonsStayWithinOneTo9999) {
  window.controls.labMaxNumPresses = "9999";
  window.cmdAddPresses_Click();
  EXPECT_EQ(window.controls.labMaxNumPresses, "9999");
  window.CmdSubtractPresses_Click();
  EXPECT_EQ(window.controls.labMaxNumPresses, "9998");
  window.controls.labMaxNumPresses = "1";
  window.CmdSubtractPresses_Click();
  EXPECT_EQ(window.controls.labMaxNumPresses, "1");
  window.cmdAddPresses_Click();
  EXPECT_EQ(window.controls.labMaxNumPresses, "2");
  window.CmdUnlimited_Click();
  EXPECT_EQ(window.controls.labMaxNumPresses, "9999");
  window.CmdReset_Click();
  EXPECT_EQ(window.controls.labMaxNumPresses, "3");
}

TEST(SpeedSteps, FasterAndSlowerFollowTheirTables) {
  const struct {
    long long from;
    long long faster;
    long long slower;
  } cases[] = {{10, 9, 20},   {9, 8, 10},   {100, 90, 200}, {90, 80, 100}, {1000000, 900000, 2000000},
               {999999, 899999, 1099999}, {1, 0, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(FasterSpeed(c.from).value, c.faster) << c.from;
    EXPECT_FALSE(FasterSpeed(c.from).atLimit);
    EXPECT_EQ(SlowerSpeed(c.from).value, c.slower) << c.from;
  }
  EXPECT_EQ(FasterSpeed(0).value, 0);
  EXPECT_TRUE(FasterSpeed(0).atLimit);
  EXPECT_EQ(SlowerSpeed(999999999).value, 999999999);
  EXPECT_TRUE(SlowerSpeed(999999999).atLimit);
  EXPECT_EQ(SlowerSpeed(950000000).value, 999999999);
  EXPECT_FALSE(SlowerSpeed(899999999).atLimit);
}

TEST_F(OptionsFixture, FasterAtZeroSaysSoAndStartsTheDisplayUntilStopped) {
  window.controls.TextSpeed = "0";
  h.events.Call([&] { window.CmdStopTest_Click(); });
  window.CmdSpeedFaster_Click(h.cx);
  EXPECT_EQ(window.controls.TextSpeed, "0");
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Can't go any faster"});
  EXPECT_EQ(window.SpeedShowRunning, 0);
  EXPECT_EQ(window.PicSpeedLeft, kSpeedBoxHome);
  EXPECT_TRUE(window.buttons.CmdTestSpeed);
  EXPECT_FALSE(window.buttons.CmdSpeedFaster);
}

TEST_F(OptionsFixture, SpeedDisplayFollowsTheBoxAndFasterWhileRunningDoesNotNest) {
  window.controls.TextSpeed = "10";
  int displays = 0;
  h.events.Call([&] {
    displays = window.SpeedShowRunning;
    window.CmdSpeedFaster_Click(h.cx);  // inside the running display
  });
  h.events.Call([&] { window.CmdSpeedSlower_Click(h.cx); });
  h.events.Call([&] { window.CmdSpeedSlower_Click(h.cx); });
  h.events.Call([&] { window.CmdStopTest_Click(); });
  window.CmdTestSpeed_Click(h.cx);
  EXPECT_EQ(displays, 1);
  EXPECT_EQ(window.controls.TextSpeed, "20");  // 10 -> 9 -> 10 -> 20
  EXPECT_EQ(window.SpeedShowRunning, 0);
  EXPECT_EQ(h.dialogs.messages.size(), 0u);
}

TEST_F(OptionsFixture, DisplayEndsWhenTheBoxIsEmptiedAndTheBoxRunsAcrossTheStrip) {
  window.controls.TextSpeed = "0";
  h.events.WhenIdle([&] {
    if (window.PicSpeedLeft + kSpeedBoxWidth >= kSpeedStripWidth - 1) window.controls.TextSpeed.clear();
  });
  window.CmdTestSpeed_Click(h.cx);
  EXPECT_EQ(window.SpeedShowRunning, 0);
  EXPECT_EQ(window.PicSpeedLeft, kSpeedStripWidth - kSpeedBoxWidth - 1);  // left where it was
}

TEST_F(OptionsFixture, TypingOnlyDigitsAndTheRangeCheckOnLeaving) {
  window.controls.TextSpeed = "12";
  EXPECT_FALSE(window.TextSpeed_KeyPress('a'));
  EXPECT_FALSE(window.TextSpeed_KeyPress('-'));
  EXPECT_TRUE(window.TextSpeed_KeyPress('7'));
  EXPECT_TRUE(window.TextSpeed_KeyPress(8));
  EXPECT_EQ(window.StopSpeedShow, 0);
  EXPECT_TRUE(window.TextSpeed_LostFocus(h.cx));
  window.controls.TextSpeed = "";
  window.TextSpeed_KeyPress('5');
  EXPECT_EQ(window.StopSpeedShow, 1);
  EXPECT_FALSE(window.TextSpeed_LostFocus(h.cx));
  window.controls.TextSpeed = "1234567890";
  EXPECT_FALSE(window.TextSpeed_LostFocus(h.cx));
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>(2, kSpeedRangeMessage));
  EXPECT_EQ(view.focusBack, 2);
}

TEST_F(OptionsFixture, ResetDefaultSpeedMeasuresInsideTheDisplayAndDoneStoresIt) {
  Student("teacher", StudentSettings{77, 3, 1, 2, 3, 1, 5, 1, 10});
  view.clock = &h.clock;
  window.Form_Activate(h.cx);
  window.ShowPage(OptionsPanel::FrameSpeed);
  std::string captionWhileMeasuring;
  h.events.Call([&] { window.CmdCalibrate_Click(h.cx); });
  h.events.WhenIdle([&] {
    if (window.buttons.CmdCalibrateCaption == "Calculating...  Please Wait") captionWhileMeasuring = window.buttons.CmdCalibrateCaption;
    if (window.StopCalibration == 1 && window.buttons.CmdCalibrateCaption == "Reset Speed") window.CmdSpeedDone_Click(h.cx);
  });
  window.CmdTestSpeed_Click(h.cx);
  EXPECT_EQ(captionWhileMeasuring, "Calculating...  Please Wait");
  EXPECT_EQ(window.controls.TextSpeed, "3000");
  EXPECT_TRUE(window.buttons.CmdDone);
  EXPECT_EQ(window.panel, OptionsPanel::FrameAllOptions);
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "teacher");
  EXPECT_EQ(h.cx.settings.AnimSpeed, 3000);
}

TEST_F(OptionsFixture, StopDuringResetEndsTheMeasurementAtTheCountReached) {
  view.clock = &h.clock;
  window.controls.TextSpeed = "5";
  h.events.Call([&] { window.CmdCalibrate_Click(h.cx); });
  h.events.WhenIdle([&] {
    if (window.controls.TextSpeed == "500") window.CmdStopTest_Click();
  });
  window.CmdTestSpeed_Click(h.cx);
  EXPECT_EQ(window.controls.TextSpeed, "500");
  EXPECT_EQ(window.SpeedShowRunning, 0);
}

TEST_F(OptionsFixture, ASecondResetInsideTheFirstStartsFromZeroAndEndsBoth) {
  view.clock = &h.clock;
  window.controls.TextSpeed = "5";
  bool nested = false;
  bool outerDone = false;
  std::size_t shownWhenInnerEnded = 0;
  h.events.Call([&] {
    window.CmdCalibrate_Click(h.cx);
    outerDone = true;
  });
  h.events.WhenIdle([&] {
    if (!nested && window.controls.TextSpeed == "500") {
      nested = true;
      window.CmdCalibrate_Click(h.cx);  // the button reads "Calculating...  Please Wait"
      shownWhenInnerEnded = view.shownSpeeds.size();
      EXPECT_EQ(window.StopCalibration, 1);
    }
    if (outerDone) window.CmdStopTest_Click();
  });
  window.CmdTestSpeed_Click(h.cx);
  ASSERT_TRUE(nested);
  EXPECT_TRUE(outerDone);
  const auto& shown = view.shownSpeeds;
  const auto at500 = std::find(shown.begin(), shown.end(), "500");
  ASSERT_NE(at500, shown.end());
  EXPECT_EQ(*(at500 + 1), "0");  // the second one starts from the beginning
  EXPECT_EQ(shown[shownWhenInnerEnded - 1], "3000");
  EXPECT_LE(shown.size(), shownWhenInnerEnded + 1);  // the first may show one more count of its own
  EXPECT_EQ(window.buttons.CmdCalibrateCaption, "Reset Speed");
  EXPECT_TRUE(window.buttons.CmdDone);
  EXPECT_EQ(window.SpeedShowRunning, 0);
}

TEST(SpeedCount, ABoxWithTooManyDigitsStandsForTheLargestSpeed) {
  // Eleven digits typed while the box moves: the display goes on at the slowest speed the
  // record holds instead of hanging in one enormous wait.
  EXPECT_EQ(SpeedCount("99999999999"), kMaxAnimSpeed);
  EXPECT_EQ(SpeedCount("1234"), 1234);
  EXPECT_EQ(SpeedCount(""), 0);
}

// Each one-unit move costs as a Delay of the count under test would: 200 moves at 3000 are
// the first to take 0.12 seconds.
struct MeasuredPasses : ::testing::Test {
  test::Harness h;
  std::vector<std::string> shown;
  double costPerCount = 2e-7;
  double fixedCost = 0;
  MeasuringTarget target;
  MeasuredPasses() {
    h.clock.SetStep(0);
    target.showCount = [this](const std::string& count) {
      if (shown.empty() || shown.back() != count) shown.push_back(count);
    };
    target.placePicture = [] {};
    target.movePicture = [this] { h.clock.Advance(fixedCost + (std::stod(shown.back()) + 1) * costPerCount); };
  }
};

TEST_F(MeasuredPasses, CountsRiseBy100To2000ThenBy1000UntilAPassIsLongEnough) {
  EXPECT_EQ(MeasureAnimationSpeed(h.cx, target), 3000);
  std::vector<std::string> expected;
  for (int count = 0; count <= 2000; count += 100) expected.push_back(std::to_string(count));
  expected.push_back("3000");
  EXPECT_EQ(shown, expected);
}

TEST_F(MeasuredPasses, ASlowComputerGetsZero) {
  fixedCost = 0.0006;  // 200 moves take 0.12 seconds by themselves
  EXPECT_EQ(MeasureAnimationSpeed(h.cx, target), 0);
  EXPECT_EQ(shown, std::vector<std::string>{"0"});
}

}  // namespace
}  // namespace pv
