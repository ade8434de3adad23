// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Voice page as the desktop shows it: on the screen whole, its sentences readable. The
// screenshot goes to the system's temporary folder (PARVENDAL_SCREENSHOTS names another) for a
// person to look at.

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "frontend/form_options.h"
#include "real_desktop.h"
#include "students/student_settings.h"

namespace pv::test {
namespace {

class VoicePageShot : public RealDesktop {};

TEST_F(VoicePageShot, ThePageIsOnTheScreenWholeAndItsSentencesAreDrawn) {
  std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  std::filesystem::create_directories(h.folder / "teacher.voice");
  std::ofstream(h.folder / "teacher.voice" / "aobj_say_very_good.wav", std::ios::binary) << "RIFF, but cut off";
  FormOptions options(h.cx, {});
  options.ShowAndActivate();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
  QTest::mouseClick(options.findChild<QPushButton*>("CmdVoice"), Qt::LeftButton);
  auto* list = options.findChild<QListWidget*>("ListSentences");
  ASSERT_NE(list, nullptr);
  list->setCurrentRow(1);
  QTest::qWait(200);

  const QRect screen = options.screen()->availableGeometry();
  for (const char* name : {"ListSentences", "CmdVoiceRecord", "CmdVoiceFile", "LabVoiceStatus", "CmdVoiceDone"}) {
    auto* widget = options.findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << name;
    const QRect placed(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    EXPECT_TRUE(widget->isVisible() && screen.contains(placed)) << name << " is on the screen";
  }
  // The list's rows are drawn: its picture holds the text's colours, not the background alone.
  const QImage rows = list->viewport()->grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < rows.height(); y += 2) {
    for (int x = 0; x < rows.width(); x += 2) colours.insert(rows.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 8u);

  const char* folder = std::getenv("PARVENDAL_SCREENSHOTS");
  const std::filesystem::path where = folder ? folder : std::filesystem::temp_directory_path();
  options.grab().save(QString::fromStdString((where / "parvendal_voice_page.png").string()));
}

}  // namespace
}  // namespace pv::test
