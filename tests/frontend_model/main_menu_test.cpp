// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: activation, logon, adding, removing and viewing students.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <unistd.h>

#include "frontend/model/main_menu.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "students/student_settings.h"
#include "students/goals_file.h"
#include "students/profile_file.h"
#include "students/switch_file.h"
#include "support/harness.h"

namespace pv {
namespace {

// Each one-unit move of the calibration square costs time in proportion to the count under
// test, as the real Delay does; 200 moves at 3000 are the first to take 0.12 s.
struct TimedMenuView : MainMenuView {
  test::FakeClock* clock = nullptr;
  MainMenu* menu = nullptr;
  int refreshes = 0;
  std::function<void()> onRefresh;
  void Refresh() override {
    ++refreshes;
    if (onRefresh) onRefresh();
  }
  void CalibrationPictureMoved() override {
    clock->Advance((std::stod(menu->TextCalibSpeed) + 1) * 2e-7);
  }
};

struct MenuFixture : ::testing::Test {
  test::Harness h;
  TimedMenuView view;
  MainMenu menu{&view};
  MenuFixture() {
    view.clock = &h.clock;
    view.menu = &menu;
    h.clock.SetStep(0);
    h.Touch("aobj_gong.wav");
    h.Touch("com_stop.wav");
  }
  void Student(const std::string& name, int speed, int iterations = 3) {
    StudentSettings s;
    s.AnimSpeed = speed;
    s.NumIterations = static_cast<std::int16_t>(iterations);
    std::ofstream(h.folder / (name + ".lgn"), std::ios::binary) << FormatStudentSettings(s);
  }
  int Gongs() const {
    int n = 0;
    for (const auto& wav : h.audio.WavsPlayed()) n += wav.ends_with("aobj_gong.wav");
    return n;
  }
};

TEST_F(MenuFixture, FirstStartListsTeacherCalibratesOnceAndGongsOnce) {
  Student("teacher", -1);
  h.cx.CurrentStudent.clear();
  ASSERT_EQ(menu.Form_Activate(h.cx), Activation::Shown);
  EXPECT_EQ(menu.ListLogon.items, std::vector<std::string>{"teacher"});
  ASSERT_NE(menu.ListLogon.Selected(), nullptr);
  EXPECT_EQ(*menu.ListLogon.Selected(), "teacher");
  EXPECT_EQ(h.cx.CurrentStudent, "teacher");
  EXPECT_EQ(h.cx.settings.AnimSpeed, 3000);
  EXPECT_EQ(menu.TextCalibSpeed, "3000");
  ASSERT_EQ(h.dialogs.messages.size(), 2u);
  EXPECT_EQ(h.dialogs.messages[0], kFirstCalibrationMessage);
  EXPECT_EQ(h.dialogs.messages[1], "Calculation Complete");
  EXPECT_EQ(menu.panel, SplashPanel::FrameMain);
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "teacher");
  EXPECT_EQ(h.cx.settings.AnimSpeed, 3000);

  h.cx.run.SegmentSelected[21] = 1;
  ASSERT_EQ(menu.Form_Activate(h.cx), Activation::Shown);
  EXPECT_EQ(h.dialogs.messages.size(), 2u);  // no second calibration
  EXPECT_EQ(Gongs(), 1);
  EXPECT_EQ(h.cx.run.SegmentSelected[21], 0);
}

TEST_F(MenuFixture, CalibrationOfAFaultyFileKeepsTheSpeedButLeavesTheFile) {
  std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << "oops\r\n";
  h.cx.settings.AnimSpeed = -1;
  menu.Form_Activate(h.cx);
  EXPECT_EQ(h.cx.settings.AnimSpeed, 3000);
  std::ifstream in(h.folder / "teacher.lgn", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, "oops\r\n");
  // The next visit keeps the measured speed rather than measuring again.
  const auto shown = h.dialogs.messages.size();
  menu.Form_Activate(h.cx);
  EXPECT_EQ(h.dialogs.messages.size(), shown);
  EXPECT_EQ(h.cx.settings.AnimSpeed, 3000);
}

// A speed measured at first start that cannot be written is told, kept in memory for the
// run, and saved with the student's options.
TEST(FirstCalibration, AMeasuredSpeedThatCannotBeSavedIsToldAndKeptUntilTheOptionsSaveIt) {
  enum class Why { FaultyFile, LockedWhenSaving, NotMadeAtStart };
  const struct {
    const char* what;
    Why why;
    const char* toldBefore;  // what the teacher was told before, if anything
  } cases[] = {
      {"a faulty settings file", Why::FaultyFile, "has faults"},
      {"another computer holds the lock when it is saved", Why::LockedWhenSaving, "could not be saved"},
      {"the file not made at start, another computer holding the lock", Why::NotMadeAtStart, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    struct : MenuFixture {
      void TestBody() override {}
    } f;
    const std::string lock = (f.h.folder / "teacher.lock").string();
    const std::string file = (f.h.folder / "teacher.lgn").string();
    switch (c.why) {
      case Why::FaultyFile: std::ofstream(file, std::ios::binary) << "oops\r\n"; break;
      case Why::LockedWhenSaving:
        f.Student("teacher", -1);
        f.h.locks.keptElsewhere.insert(lock);
        break;
      case Why::NotMadeAtStart: SettingsFileNotMade(f.h.cx, file); break;
    }
    f.h.cx.settings.AnimSpeed = -1;
    ASSERT_EQ(f.menu.Form_Activate(f.h.cx), Activation::Shown);
    EXPECT_EQ(f.h.cx.settings.AnimSpeed, 3000) << "used until the program ends";
    const std::vector<std::string>& told = f.h.dialogs.messages;
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Calculation Complete\n\nThe speed measured, 3000, is not saved in the settings file of \"teacher\": "
                           "it is used until the program ends, and saved when this student's options are saved.");
    std::size_t before = 0;
    for (const std::string& m : told) before += c.toldBefore && m.find(c.toldBefore) != std::string::npos;
    EXPECT_EQ(before, c.toldBefore ? 1u : 0u);
    EXPECT_EQ(std::count(told.begin(), told.end(), kFirstCalibrationMessage), 1);

    f.h.locks.keptElsewhere.clear();
    ASSERT_TRUE(WriteStudentSettings(f.h.cx, "teacher")) << "what saving the options does";
    f.h.cx.settings = StudentSettings{};
    ReadStudentSettings(f.h.cx, "teacher");
    EXPECT_EQ(f.h.cx.settings.AnimSpeed, 3000);
  }
}

TEST_F(MenuFixture, NarrowScreenEndsTheProgramAfterTheMessage) {
  Student("teacher", 5);
  for (auto [width, ends] : {std::pair{1000, false}, {999, true}, {800, true}}) {
    h.screen.size.width = width;
    h.dialogs.messages.clear();
    EXPECT_EQ(menu.Form_Activate(h.cx) == Activation::ScreenTooSmall, ends) << width;
    EXPECT_EQ(h.dialogs.messages.size(), ends ? 1u : 0u);
  }
}

TEST_F(MenuFixture, AddingAStudentCopiesTheLoggedOnStudentAndLogsOn) {
  Student("teacher", 50);
  Student("Bob", 1234, 17);
  const SwitchSettings bobsSwitches{{{InputKind::Key, '1'}}, {{InputKind::MouseButton, kMouseLeft}}, 150, 300};
  std::ofstream(h.folder / "Bob.switches", std::ios::binary) << FormatSwitchFile(bobsSwitches);
  PresentationProfile bobsProfile;
  bobsProfile.RewardPace = 4;
  bobsProfile.Scanning = ScanMode::Automatic;
  std::ofstream(h.folder / "Bob.profile", std::ios::binary) << FormatProfileFile(bobsProfile);
  Goal bobsGoal;
  bobsGoal.lesson = 3;
  bobsGoal.unpromptedPercent = 80;
  std::ofstream(h.folder / "Bob.goals", std::ios::binary) << FormatGoalsFile({bobsGoal});
  h.Touch("Bob.presses.csv");
  std::filesystem::create_directory(h.folder / "Bob.voice");
  std::ofstream(h.folder / "Bob.voice" / "aobj_say_good_job.wav", std::ios::binary) << "RIFF Bob's own voice";
  menu.Form_Activate(h.cx);
  menu.ListLogon_Click(h.cx, 0);  // Bob, alphabetically first
  ASSERT_EQ(h.cx.CurrentStudent, "Bob");
  menu.ImgSplashData_Click(h.cx);
  menu.TextAddLogon = "Ann";
  menu.CmdButAddLogon_Click(h.cx);
  EXPECT_EQ(h.cx.CurrentStudent, "Ann");
  EXPECT_EQ(menu.TextAddLogon, "");
  EXPECT_EQ(menu.ListLogon.items, (std::vector<std::string>{"Ann", "Bob", "teacher"}));
  EXPECT_EQ(*menu.ListLogon.Selected(), "Ann");
  EXPECT_EQ(menu.ListLogon2.items.size(), 3u);
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "Ann");
  EXPECT_EQ(h.cx.settings.AnimSpeed, 1234);
  EXPECT_EQ(h.cx.settings.NumIterations, 17);
  EXPECT_EQ(h.cx.switches, bobsSwitches);
  EXPECT_EQ(h.cx.profile, bobsProfile);
  EXPECT_EQ(ReadGoals(h.cx, "Ann"), std::vector<Goal>{bobsGoal});
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Ann.presses.csv"));  // the log is Bob's own
  EXPECT_EQ(h.Read("Ann.voice/aobj_say_good_job.wav"), "RIFF Bob's own voice");

  // A student added while the teacher, who has no switch file, is logged on gets none either.
  menu.ListLogon_Click(h.cx, 2);
  ASSERT_EQ(h.cx.CurrentStudent, "teacher");
  menu.TextAddLogon = "Cy";
  menu.CmdButAddLogon_Click(h.cx);
  EXPECT_TRUE(std::filesystem::exists(h.folder / "Cy.lgn"));
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Cy.switches"));
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Cy.profile"));
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Cy.goals"));
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Cy.voice"));
  EXPECT_EQ(h.cx.switches, SwitchSettings{});
  EXPECT_EQ(h.cx.profile, PresentationProfile{});
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST_F(MenuFixture, NameRules) {
  Student("teacher", 50);
  menu.Form_Activate(h.cx);
  const std::pair<const char*, const char*> cases[] = {
      {"", "An entry is required"},
      {"   ", "An entry is required"},
      {" Ann", "A valid entry cannot start with a space"},
      {"Ann ", "A valid entry cannot end with a space"},
      {"Ann-Marie", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"J\xe9r\xf4me", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"../x", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"a/b", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"tab\there", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"O'Neil 2nd_x", nullptr},
  };
  for (const auto& [name, message] : cases) {
    h.dialogs.messages.clear();
    menu.TextAddLogon = name;
    menu.CmdButAddLogon_Click(h.cx);
    if (message) {
      ASSERT_EQ(h.dialogs.messages.size(), 1u) << name;
      EXPECT_EQ(h.dialogs.messages[0], message);
      EXPECT_EQ(menu.TextAddLogon, name);
    } else {
      EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages[0];
      EXPECT_TRUE(std::filesystem::exists(h.folder / (std::string(name) + ".lgn")));
    }
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.folder), {}), 4);  // teacher, O'Neil, two sounds
}

// A new name must leave room for every file named after the student: the settings, the
// switches, the report and the table, and the working copies they are written through. With
// the usual limit of 255 bytes a file name, names of up to 242 characters are taken.
TEST_F(MenuFixture, ANameTooLongForTheStudentsFilesIsRefusedWithTheLimit) {
  if (pathconf(h.folder.c_str(), _PC_NAME_MAX) != 255) GTEST_SKIP() << "the test folder's file system has another limit";
  Student("teacher", 50);
  menu.Form_Activate(h.cx);
  for (const std::size_t length : {242, 243, 247, 252}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'a');
    h.dialogs.messages.clear();
    menu.TextAddLogon = name;
    menu.CmdButAddLogon_Click(h.cx);
    if (length <= 242) {
      EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
      EXPECT_EQ(h.cx.CurrentStudent, name);
      EXPECT_TRUE(WriteStudentSettings(h.cx, name));  // the options are saved again
      EXPECT_TRUE(WriteSwitchSettings(h.cx, name));
      BeginActivityRecord(h.cx, "Soccer");
      h.cx.run.LeftPresses = 3;
      WriteActivityStatistics(h.cx);
      EXPECT_EQ(h.cx.run.StatisticsFailure.notSaved, std::vector<std::string>{});
      EXPECT_TRUE(std::filesystem::exists(h.folder / (name + ".sta")));
      EXPECT_TRUE(std::filesystem::exists(h.folder / (name + ".csv")));
    } else {
      EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"A valid entry can be at most 242 characters long"});
      EXPECT_EQ(menu.TextAddLogon, name);
      std::error_code tooLong;
      EXPECT_FALSE(std::filesystem::exists(h.folder / (name + ".lgn"), tooLong));
    }
  }
}

TEST_F(MenuFixture, AnExistingNameIsRefusedAndNothingIsWritten) {
  Student("teacher", 50);
  Student("Bob", 1234, 17);
  menu.Form_Activate(h.cx);
  const auto before = std::filesystem::last_write_time(h.folder / "Bob.lgn");
  menu.TextAddLogon = "Bob";
  menu.CmdButAddLogon_Click(h.cx);
  ASSERT_EQ(h.dialogs.messages, std::vector<std::string>{"A student by this name exists already, please enter a new name"});
  EXPECT_EQ(h.cx.CurrentStudent, "teacher");
  EXPECT_EQ(std::filesystem::last_write_time(h.folder / "Bob.lgn"), before);
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.settings.NumIterations, 17);
}

TEST_F(MenuFixture, RemovingDeletesTheStudentsFilesAndLogsTheTeacherOn) {
  Student("teacher", 50);
  Student("Bob", 1234);
  Student("Cy", 99);
  h.Touch("Bob.sta");
  h.Touch("Bob.csv");
  h.Touch("Bob.presses.csv");
  h.Touch("Bob.goals");
  std::ofstream(h.folder / "Bob.switches", std::ios::binary) << FormatSwitchFile(SwitchSettings{});
  std::ofstream(h.folder / "Bob.profile", std::ios::binary) << FormatProfileFile(PresentationProfile{});
  std::filesystem::create_directory(h.folder / "Bob.voice");
  h.Touch("Bob.voice/aobj_say_good_job.wav");
  // Cy's recordings folder is a link to everyone's: the link goes, the recordings stay.
  std::filesystem::create_directory(h.folder / "voice");
  h.Touch("voice/aobj_say_good_job.wav");
  std::filesystem::create_directory_symlink(h.folder / "voice", h.folder / "Cy.voice");
  menu.Form_Activate(h.cx);
  menu.ListLogon_Click(h.cx, 0);
  menu.ImgSplashData_Click(h.cx);

  menu.CmdDeleteLogon_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "A student must be highlighted");
  menu.ListLogon2.Select("teacher");
  menu.CmdDeleteLogon_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "'teacher' is the default student, 'teacher' cannot be deleted");
  EXPECT_TRUE(std::filesystem::exists(h.folder / "teacher.lgn"));

  menu.ListLogon2.Select("Bob");
  h.dialogs.answers = {false};
  menu.CmdDeleteLogon_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "Are you sure you want to delete the student: Bob");
  EXPECT_TRUE(std::filesystem::exists(h.folder / "Bob.lgn"));

  menu.ListLogon2.Select("Bob");
  h.dialogs.answers = {true};
  menu.CmdDeleteLogon_Click(h.cx);
  for (const char* file : {"Bob.lgn", "Bob.sta", "Bob.csv", "Bob.switches", "Bob.profile", "Bob.presses.csv"}) {
    EXPECT_FALSE(std::filesystem::exists(h.folder / file)) << file;
  }
  for (const char* file : {"Bob.lgn", "Bob.sta", "Bob.csv", "Bob.switches", "Bob.presses.csv", "Bob.goals"}) EXPECT_FALSE(std::filesystem::exists(h.folder / file)) << file;
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Bob.voice"));
  EXPECT_EQ(h.cx.CurrentStudent, "teacher");
  EXPECT_EQ(menu.ListLogon2.items, (std::vector<std::string>{"Cy", "teacher"}));
  EXPECT_EQ(*menu.ListLogon.Selected(), "teacher");

  const auto shown = h.dialogs.messages.size();
  menu.ListLogon2.Select("Cy");  // no statistics files: only the settings go, silently
  menu.CmdDeleteLogon_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.size(), shown + 1);  // the question only
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Cy.lgn"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(h.folder / "Cy.voice")));
  EXPECT_TRUE(std::filesystem::exists(h.folder / "voice/aobj_say_good_job.wav"));
}

TEST_F(MenuFixture, AStudentWhoseSettingsCannotBeRemovedIsToldAndKeepsEveryFile) {
  Student("teacher", 50);
  Student("Bob", 1234);
  h.Touch("Bob.sta");
  menu.Form_Activate(h.cx);
  menu.ImgSplashData_Click(h.cx);
  h.files.error = "Permission denied";
  h.files.FailEvery(test::FileStep::Remove, "Bob.lgn");
  menu.ListLogon2.Select("Bob");
  h.dialogs.answers = {true};
  menu.CmdDeleteLogon_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "The student \"Bob\" could not be removed: Permission denied");
  EXPECT_TRUE(std::filesystem::exists(h.folder / "Bob.lgn"));
  EXPECT_TRUE(std::filesystem::exists(h.folder / "Bob.sta")) << "the records go only with the student";
  EXPECT_EQ(menu.ListLogon2.items, (std::vector<std::string>{"Bob", "teacher"}));
}

TEST_F(MenuFixture, ViewingDataOpensTheFilesThroughTheDesktop) {
  Student("teacher", 50);
  Student("Bob", 1234);
  Student("Cy", 1234);
  h.Touch("Bob.sta");
  h.Touch("Bob.csv");
  menu.Form_Activate(h.cx);
  menu.ImgSplashData_Click(h.cx);

  menu.CmdViewStudentData_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "Please select a student");
  menu.ListLogon2.Select("teacher");
  menu.CmdSpreadsheet_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "Data is not gathered for the 'teacher' logon");
  menu.ListLogon2.Select("Cy");
  menu.CmdViewStudentData_Click(h.cx);
  EXPECT_EQ(h.dialogs.messages.back(), "Data was not collected yet for Cy");
  EXPECT_TRUE(h.shell.opened.empty());

  menu.ListLogon2.Select("Bob");
  menu.CmdViewStudentData_Click(h.cx);
  menu.CmdSpreadsheet_Click(h.cx);
  menu.ImgButSplashUG_Click(h.cx);
  EXPECT_EQ(h.shell.opened, (std::vector<std::string>{(h.folder / "Bob.sta").string(), (h.folder / "Bob.csv").string(),
                                                      (h.folder / "aobj_user_guide.htm").string()}));
}

// A file that no program could open is not passed over in silence: the teacher is told,
// with the file's path, so that it can be opened by hand.
TEST_F(MenuFixture, AGuideReportOrTableThatNoProgramOpensIsToldWithItsPath) {
  Student("teacher", 50);
  Student("Bob", 50);
  // Empty, so whole: a byte of anything would be a damaged first line, and told.
  std::ofstream(h.folder / "Bob.sta");
  std::ofstream(h.folder / "Bob.csv");
  menu.Form_Activate(h.cx);
  menu.ImgSplashData_Click(h.cx);
  menu.ListLogon2.Select("Bob");
  const struct {
    const char* button;
    void (MainMenu::*click)(Context&);
    const char* file;
    const char* kind;
  } cases[] = {
      {"User Guide", &MainMenu::ImgButSplashUG_Click, "aobj_user_guide.htm", "the user guide"},
      {"Simple Format", &MainMenu::CmdViewStudentData_Click, "Bob.sta", "the report"},
      {"Spreadsheet Format", &MainMenu::CmdSpreadsheet_Click, "Bob.csv", "the table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string path = (h.folder / c.file).string();
    h.dialogs.messages.clear();
    h.shell.opened.clear();
    h.shell.succeed = true;
    (menu.*c.click)(h.cx);
    EXPECT_TRUE(h.dialogs.messages.empty()) << "opened: nothing to say";
    h.shell.succeed = false;
    (menu.*c.click)(h.cx);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].find(path), std::string::npos) << h.dialogs.messages[0];
    EXPECT_NE(h.dialogs.messages[0].find(c.kind), std::string::npos) << h.dialogs.messages[0];
    EXPECT_EQ(h.shell.opened, (std::vector<std::string>{path, path}));
  }
}

// A student removed while the program runs (on another computer sharing the folder, or by
// hand) is not offered once a list shows again, and a click on it logs nobody on.
TEST_F(MenuFixture, AStudentRemovedWhileTheProgramRunsIsNotOffered) {
  Student("teacher", 50);
  Student("Ann", 50, 4);
  Student("Bob", 50, 7);
  menu.Form_Activate(h.cx);
  ASSERT_EQ(menu.ListLogon.items, (std::vector<std::string>{"Ann", "Bob", "teacher"}));

  std::filesystem::remove(h.folder / "Ann.lgn");
  menu.ImgButSplashStart_Click(h.cx);
  EXPECT_EQ(menu.ListLogon.items, (std::vector<std::string>{"Bob", "teacher"})) << "read again as the page shows";
  menu.CmdLogonBack_Click();
  menu.ImgSplashData_Click(h.cx);
  EXPECT_EQ(menu.ListLogon2.items, (std::vector<std::string>{"Bob", "teacher"}));

  // Gone after the list was read.
  std::filesystem::remove(h.folder / "Bob.lgn");
  menu.ListLogon_Click(h.cx, 0);
  EXPECT_EQ(h.cx.CurrentStudent, "teacher");
  EXPECT_EQ(h.cx.settings.NumIterations, 3);
  EXPECT_EQ(menu.ListLogon.items, std::vector<std::string>{"teacher"});
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Bob.lgn"));
}

// Not before the menu shows: on a shared folder far away, taking each student's lock takes time.
TEST_F(MenuFixture, TheProgramsStartBringsATableLeftBehindUpToItsReportOnceTheMenuShows) {
  Student("teacher", 50);
  Student("Ben", 50);
  h.cx.CurrentStudent = "Ben";
  std::string tableAfterFirst;
  for (const char* title : {"First", "Second"}) {
    BeginActivityRecord(h.cx, title);
    h.cx.run.LeftPresses = 1;
    WriteActivityStatistics(h.cx);
    if (tableAfterFirst.empty()) tableAfterFirst = h.Read("Ben.csv");
  }
  const std::string table = h.Read("Ben.csv");
  // Stopped after the report of "Second" was in place, before its table was.
  std::ofstream(h.folder / "Ben.csv", std::ios::binary) << tableAfterFirst;
  std::ofstream(h.folder / "Ben.csv.new", std::ios::binary) << table.substr(0, 20);
  h.cx.CurrentStudent = "teacher";
  std::optional<bool> leftBehindWhenShown;
  view.onRefresh = [&] {
    if (menu.panel == SplashPanel::FrameMain && !leftBehindWhenShown) {
      leftBehindWhenShown = std::filesystem::exists(h.folder / "Ben.csv.new");
    }
  };

  menu.Form_Activate(h.cx);
  EXPECT_EQ(leftBehindWhenShown, std::optional<bool>(true));
  EXPECT_EQ(h.Read("Ben.csv"), table);
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Ben.csv.new"));
}

TEST_F(MenuFixture, PanelsFollowTheButtons) {
  Student("teacher", 50);
  menu.Form_Activate(h.cx);
  menu.ImgButSplashStart_Click(h.cx);
  EXPECT_EQ(menu.panel, SplashPanel::FrameStartLogon);
  menu.CmdLogonContinue_Click();
  EXPECT_EQ(menu.panel, SplashPanel::FrameMain);
  menu.ImgSplashData_Click(h.cx);
  EXPECT_EQ(menu.panel, SplashPanel::FrameStudent);
  EXPECT_EQ(menu.ListLogon2.selected, -1);
  menu.CmdStudentBack_Click(h.cx);
  EXPECT_EQ(menu.panel, SplashPanel::FrameMain);
}

}  // namespace
}  // namespace pv
