// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the segment list give back their pictures (their backing stores, shared
// with the X server) while they are hidden, and look as they did when they are shown again.
// The screenshots are written to the temporary folder (PARVENDAL_SCREENSHOTS names another)
// for a person to look at.

#include <QAbstractButton>
#include <QBackingStore>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/front_end.h"
#include "real_desktop.h"
#include "students/student_settings.h"

namespace pv::test {
namespace {

// Bytes this process shares with the X server now.
double SharedWithTheDisplay() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("RssShmem:", 0) == 0) return 1024.0 * std::atof(line.c_str() + 9);
  }
  return 0;
}

double PictureBytes(const QWidget* window) { return 4.0 * window->width() * window->height(); }

// What the X server shows of the window, once it has been painted and has settled.
QImage OnTheScreen(QWidget* window, const std::string& name) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << name;
  QTest::qWait(300);
  const QImage shot = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
  const char* folder = std::getenv("PARVENDAL_SCREENSHOTS");
  shot.save(QString::fromStdString(
      ((folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path()) / ("hidden_" + name + ".png"))
          .string()));
  return shot;
}

QAbstractButton* Find(QWidget* window, const char* name) {
  auto* button = window->findChild<QAbstractButton*>(name);
  if (!button) ADD_FAILURE() << "no " << name;
  return button;
}

// The teacher starts and goes on as the only student there is.
void ToTheSegmentList(QWidget* menu) {
  for (const char* button : {"ImgButSplashStart", "CmdLogonContinue"}) {
    if (QAbstractButton* b = Find(menu, button)) b->click();
  }
}

// Where two screenshots differ: "" when they are the same. The main menu's pictures are
// drawn with their small captions a shade (up to 2 of 255) off at a later showing, kept
// backing store or not; a difference is more than that.
std::string Difference(const QImage& a, const QImage& b) {
  constexpr int kShade = 4;
  if (a.size() != b.size()) return "another size";
  QRect box;
  int pixels = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) <= kShade && std::abs(qGreen(p) - qGreen(q)) <= kShade &&
          std::abs(qBlue(p) - qBlue(q)) <= kShade) {
        continue;
      }
      ++pixels;
      box |= QRect(x, y, 1, 1);
    }
  }
  if (pixels == 0) return "";
  return std::to_string(pixels) + " pixels within " + std::to_string(box.width()) + "x" + std::to_string(box.height()) +
         " at " + std::to_string(box.x()) + "," + std::to_string(box.y());
}

class HiddenWindows : public RealDesktop {};

TEST_F(HiddenWindows, TheMainMenuAndTheSegmentListGiveBackTheirPicturesAndComeBackAsTheyWere) {
  std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  const double before = SharedWithTheDisplay();
  FrontEnd frontEnd(h.cx, platform->presenter());
  frontEnd.ShowMainMenu();
  FormSplash* menu = frontEnd.Splash();
  const QImage menuFirst = OnTheScreen(menu, "menu_first");

  ToTheSegmentList(menu);
  FormSegList* selection = frontEnd.Selection();
  ASSERT_NE(selection, nullptr);
  const QImage selectionFirst = OnTheScreen(selection, "selection_first");
  ASSERT_FALSE(menu->isVisible());
  EXPECT_TRUE(menu->backingStore()->size().isEmpty()) << "the hidden main menu keeps its backing store";
  // Only the shown window's picture is shared.
  EXPECT_LT(SharedWithTheDisplay() - before, PictureBytes(selection) + 0.25 * PictureBytes(menu))
      << "the hidden main menu's picture is still shared with the X server";

  QAbstractButton* mainMenu = Find(selection, "CmdMainMenu");
  ASSERT_NE(mainMenu, nullptr);
  mainMenu->click();
  EXPECT_EQ(Difference(OnTheScreen(menu, "menu_again"), menuFirst), "") << "the main menu came back otherwise than it was";
  ASSERT_FALSE(selection->isVisible());
  EXPECT_TRUE(selection->backingStore()->size().isEmpty()) << "the hidden segment list keeps its backing store";
  EXPECT_LT(SharedWithTheDisplay() - before, PictureBytes(menu) + 0.25 * PictureBytes(selection))
      << "the hidden segment list's picture is still shared with the X server";

  ToTheSegmentList(menu);
  EXPECT_EQ(Difference(OnTheScreen(selection, "selection_again"), selectionFirst), "")
      << "the segment list came back otherwise than it was";
}

}  // namespace
}  // namespace pv::test
