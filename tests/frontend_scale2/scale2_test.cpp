// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu on a screen scaled by 2: the banner and the picture buttons are drawn at
// the screen's density, so their finest lines stay sharp instead of being blown up from a
// picture of half the pixels.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

#include "frontend/form_splash.h"
#include "students/student_settings.h"
#include "support/harness.h"

namespace pv {
namespace {

// Black and white stripes half a unit wide: one screen pixel each at a scale of 2, a flat
// grey when drawn at a scale of 1 and enlarged.
void WriteStripes(const std::filesystem::path& file, int width, int height) {
  std::ofstream svg(file);
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height << "' viewBox='0 0 "
      << width << " " << height << "'><rect width='" << width << "' height='" << height << "' fill='white'/>";
  for (double x = 0; x < width; x += 1) svg << "<rect x='" << x << "' width='0.5' height='" << height << "' fill='black'/>";
  svg << "</svg>";
}

// Share of the row's pixels that are pure black or pure white, over `span` device pixels.
double CrispShare(const QImage& shown, QPoint start, int span) {
  int crisp = 0;
  for (int i = 0; i < span; ++i) {
    const QRgb c = shown.pixel(start.x() + i, start.y()) & 0xFFFFFF;
    crisp += c == 0 || c == 0xFFFFFF;
  }
  return static_cast<double>(crisp) / span;
}

TEST(ScaleTwo, BannerAndPictureButtonsAreDrawnAtTheScreensDensity) {
  test::Harness h;
  std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
  h.Touch("aobj_gong.wav");
  WriteStripes(h.folder / "ui_banner.svg", 400, 60);
  WriteStripes(h.folder / "ui_button_start.svg", 64, 50);  // as large as the button shows it
  // The pictures rendered at a scale of 1, which the windows show without their drawings.
  for (const auto& [name, width, height] : {std::tuple{"ui_banner.jpg", 400, 60}, {"ui_button_start.jpg", 64, 50}}) {
    h.pictures.files[(h.folder / name).string()] = Surface(width, height, Rgb(128, 128, 128));
  }
  FormSplash splash(h.cx, {});
  splash.ShowAndActivate();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  ASSERT_EQ(splash.devicePixelRatioF(), 2.0);
  const QImage shown = splash.grab().toImage();
  ASSERT_EQ(shown.devicePixelRatio(), 2.0);

  QWidget* banner = splash.findChild<QWidget*>("ImageBanner");
  const QPoint bannerMiddle = banner->mapTo(&splash, banner->rect().center()) * 2;
  EXPECT_GE(CrispShare(shown, bannerMiddle - QPoint(40, 0), 80), 0.9) << "banner";

  auto* start = splash.findChild<QPushButton*>("ImgButSplashStart");
  const QSize icon = start->icon().actualSize(start->iconSize());
  ASSERT_FALSE(icon.isEmpty());
  const QPixmap drawn = start->icon().pixmap(start->iconSize(), 2.0);
  EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
  const QImage button = drawn.toImage();
  EXPECT_GE(CrispShare(button, QPoint(0, button.height() / 2), button.width()), 0.9) << "Start button";
}

}  // namespace
}  // namespace pv

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PV_SCREEN_CONFIG);
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
