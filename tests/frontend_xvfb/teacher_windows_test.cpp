// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's windows as the desktop shows them.

#include <QTest>
#include <fstream>

#include "frontend/form_options.h"
#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "real_desktop.h"
#include "students/student_settings.h"

namespace pv::test {
namespace {

class TeacherWindows : public RealDesktop {};

// The desktop adds the program's name to every title; a window's own title must not.
TEST_F(TeacherWindows, EveryTitleNamesTheProgramOnce) {
  std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  FormSegList selection(h.cx, {});
  selection.ShowAndActivate();
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  for (QWidget* window : std::initializer_list<QWidget*>{&splash, &selection, &options}) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const std::string title = TitleOnTheDesktop(window);
    SCOPED_TRACE(title);
    const auto first = title.find("Parvendal");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(title.find("Parvendal", first + 1), std::string::npos);
  }
  EXPECT_EQ(TitleOnTheDesktop(&options), "Options \u2014 Parvendal");
}

}  // namespace
}  // namespace pv::test
