// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's module as the program opens it, and what the teacher is told when it
// cannot be opened. This test program links the windows without the progress window's code.

#include "frontend/progress_window_module.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "frontend/form_splash.h"
#include "students/student_settings.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Each place that cannot give the window: the reason names the file and what is wrong with it.
TEST(ProgressWindowModule, AModuleThatCannotGiveTheWindowIsToldWithItsReason) {
  const test::TempFolder folder;
  const fs::path notAModule = folder.path / "parvendal_progress.so";
  std::ofstream(notAModule) << "not a module\n";
  const struct {
    const char* what;
    std::vector<std::string> places;
    std::string reason;  // how it begins
  } cases[] = {
      {"in no place", {"/nowhere/one/parvendal_progress.so", "/nowhere/two/parvendal_progress.so"},
       "parvendal_progress.so is not in /nowhere/one nor in /nowhere/two"},
      {"not a module", {"/nowhere/one/parvendal_progress.so", notAModule.string()}, notAModule.string() + ": "},
      {"a library without the window", {PV_A_LIBRARY}, std::string(PV_A_LIBRARY) + " has no pv_make_progress_window"},
      // Built for a program that gives it the program's code; this one does not.
      {"made for another program", {PV_BUILT_MODULE}, std::string(PV_BUILT_MODULE) + ": undefined symbol: "},
  };
  for (const auto& c : cases) {
    const ProgressWindowModule module = OpenProgressWindowModule(c.places);
    EXPECT_EQ(module.make, nullptr) << c.what;
    EXPECT_TRUE(StartsWith(module.problem, c.reason)) << c.what << ": " << module.problem;
  }
}

// Without the module the Progress button says so, opens nothing and changes no file.
TEST(ProgressWindowModule, WithoutItTheProgressButtonSaysSoAndChangesNothing) {
  test::Harness h;
  h.Touch("aobj_gong.wav");
  for (const char* student : {"teacher", "Ann"}) {
    std::ofstream(h.folder / (std::string(student) + ".lgn"), std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  }
  std::ofstream(h.folder / "Ann.csv", std::ios::binary) << "\"Ann\"\r\n";
  std::map<std::string, std::string> before;
  for (const auto& e : fs::directory_iterator(h.folder)) before[e.path().filename().string()] = h.Read(e.path().filename().string());

  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  QTest::mouseClick(splash.findChild<QPushButton*>("ImgSplashData"), Qt::LeftButton);
  auto* list = splash.findChild<QListWidget*>("ListLogon2");
  ASSERT_NE(list, nullptr);
  list->setCurrentItem(list->findItems("Ann", Qt::MatchExactly).value(0));
  QTest::mouseClick(splash.findChild<QPushButton*>("CmdProgress"), Qt::LeftButton);
  QCoreApplication::processEvents();

  ASSERT_FALSE(h.dialogs.messages.empty());
  const std::string told = h.dialogs.messages.back();
  EXPECT_TRUE(StartsWith(told, "The progress window cannot be opened on this computer (parvendal_progress.so is not in " +
                                   QCoreApplication::applicationDirPath().toStdString() + " nor in "))
      << told;
  EXPECT_TRUE(told.ends_with("). The students' files are not changed.")) << told;
  EXPECT_TRUE(splash.findChildren<QDialog*>().isEmpty());
  std::map<std::string, std::string> after;
  for (const auto& e : fs::directory_iterator(h.folder)) after[e.path().filename().string()] = h.Read(e.path().filename().string());
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace pv
