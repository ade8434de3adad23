// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch check's lights as the desktop shows them: a press waiting for the acceptance
// time, counted, ignored as too short and ignored as too soon each look different, in
// colour and in the shape and words they show.

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "frontend/form_options.h"
#include "real_desktop.h"
#include "students/student_settings.h"

namespace pv::test {
namespace {

class SwitchCheckLights : public RealDesktop {};

TEST_F(SwitchCheckLights, EachStateOfAPressLooksDifferent) {
  std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
  QTest::mouseClick(options.findChild<QPushButton*>("CmdSwitchCheck"), Qt::LeftButton);
  auto* area = options.findChild<QWidget*>("FrameSwitchTry");
  auto* light = options.findChild<QLabel*>("PicStepLight");
  ASSERT_TRUE(area && light);
  options.findChild<QSpinBox*>("SpinAcceptance")->setValue(300);
  options.findChild<QSpinBox*>("SpinRelease")->setValue(600);
  area->setFocus();

  const char* folder = std::getenv("PARVENDAL_SCREENSHOTS");
  const std::filesystem::path where = folder ? folder : std::filesystem::temp_directory_path();
  std::map<std::string, QImage> seen;
  const auto look = [&](const std::string& state) {
    QTest::qWait(50);
    EXPECT_NE(light->accessibleName().toStdString().find(state), std::string::npos)
        << light->accessibleName().toStdString();
    seen[state] = light->grab().toImage();
    std::string file = "parvendal_switch_check_" + state + ".png";
    std::replace(file.begin(), file.end(), ' ', '_');
    options.grab().save(QString::fromStdString((where / file).string()));
  };

  look("no press yet");
  QTest::keyPress(area, Qt::Key_Space);
  look("waiting");
  QTest::qWait(400);
  look("counted");
  QTest::keyRelease(area, Qt::Key_Space);
  QTest::qWait(700);
  QTest::keyClick(area, Qt::Key_Space);
  look("too short");
  QTest::qWait(700);
  QTest::keyPress(area, Qt::Key_Space);
  QTest::qWait(400);
  QTest::keyRelease(area, Qt::Key_Space);
  QTest::keyPress(area, Qt::Key_Space);
  look("too soon");
  QTest::keyRelease(area, Qt::Key_Space);

  // Told apart by colour: the light's background, just inside its edge, differs for each.
  std::map<QRgb, std::string> backgrounds;
  for (const auto& [state, image] : seen) {
    ASSERT_FALSE(image.isNull()) << state;
    const QRgb inside = image.pixel(image.width() / 2, image.height() / 8);
    EXPECT_TRUE(backgrounds.emplace(inside, state).second) << state << " looks like " << backgrounds[inside];
  }
}

}  // namespace
}  // namespace pv::test
