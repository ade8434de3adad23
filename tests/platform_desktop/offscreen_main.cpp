// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Test programs of the desktop windows: Qt's offscreen platform with a screen of a known
// size (the plain offscreen screen is only 800 x 800), never a real display.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PV_SCREEN_CONFIG);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
