// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pinball's ledge keeps the lesson's green and stands out from the black stage by a lighter
// band along its edges (3:1 or more, for a student with low vision).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "activities/activities.h"
#include "lesson3_4_fixture.h"

namespace pv::test {
namespace {

double Luminance(Pixel p) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(int(p >> 16 & 0xFF)) + 0.7152 * linear(int(p >> 8 & 0xFF)) + 0.0722 * linear(int(p & 0xFF));
}

TEST(PinballLedge, IsTheLessonsGreenWithALighterBandAlongItsEdges) {
  ActivityCase a(1);
  a.run.KeepStages().Next();
  a.run.Run(RunPinball);
  ASSERT_FALSE(a.run.Turns().empty());
  const Surface& stage = a.run.Turns().front().stage;
  // The flipper (160 x 70) stands at slot 4 of 5, 603, with its top at three quarters, 576:
  // the ledge runs from the left edge to it, 2 to 15 pixels under that top.
  const int x = 100, top = 576 + 2, bottom = 576 + 15;
  const double black = Luminance(Rgb(0, 0, 0));
  for (int y : {top, bottom}) {
    SCOPED_TRACE(y);
    EXPECT_GE((Luminance(stage.At(x, y)) + 0.05) / (black + 0.05), 3.0);
  }
  EXPECT_EQ(stage.At(x, (top + bottom) / 2), Rgb(0, 100, 0));
  EXPECT_EQ(stage.At(x, top - 1), Rgb(0, 0, 0));
  EXPECT_EQ(stage.At(x, bottom + 1), Rgb(0, 0, 0));
}

}  // namespace
}  // namespace pv::test
