// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu on a screen scaled by 2: the banner and the picture buttons show their
// renderings made for that density, so their finest lines stay sharp instead of being blown
// up from a picture of half the pixels.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

#include "frontend/form_splash.h"
#include "students/student_settings.h"
#include "support/harness.h"

namespace pv {
namespace {

// The two renderings of a picture `width` by `height` as the window shows it: for a scale of
// 2, black and white stripes one screen pixel wide; for a scale of 1 (and enlarged), a flat grey.
void WriteRenderings(const std::filesystem::path& folder, const std::string& name, int width, int height) {
  QImage stripes(2 * width, 2 * height, QImage::Format_RGB32);
  for (int x = 0; x < stripes.width(); ++x) {
    for (int y = 0; y < stripes.height(); ++y) stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
  }
  ASSERT_TRUE(stripes.save(QString::fromStdString((folder / (name + "@2x.ppm")).string()), "PPM"));
  QImage grey(width, height, QImage::Format_RGB32);
  grey.fill(QColor(128, 128, 128));
  ASSERT_TRUE(grey.save(QString::fromStdString((folder / (name + ".ppm")).string()), "PPM"));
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
  WriteRenderings(h.folder, "ui_banner", 400, 60);
  WriteRenderings(h.folder, "ui_button_start", 64, 50);  // as large as the button shows it
  // The pictures rendered at a scale of 1, which the windows show without their renderings.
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
