// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pinball's ledge and Ball Hitting Ball's strip keep the lessons' colours and stand out from
// the stage round them by a lighter band along their edges (3:1 or more, for a student with
// low vision).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

struct BandCase {
  const char* name;
  ActivityRoutine routine;
  int x;                     // a column the band runs through
  int top, bottom;           // its first and last row, the lighter band's rows
  std::vector<int> coloured;  // rows of the lesson's colour between them
  Pixel colour, stage;
};

// The row just under Ball Hitting Ball's balls.
int BallsBottom() {
  const int h = PictureSize("aobj_billiard_left_ball").h;
  return 384 - RoundHalf(h / 2.0) + h;
}

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class EdgeBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(EdgeBands, KeepTheLessonsColourWithALighterBandAlongTheirEdges) {
  const BandCase& c = GetParam();
  ActivityCase a(1);
  a.run.KeepStages().Next();
  a.run.Run(c.routine);
  ASSERT_FALSE(a.run.Turns().empty());
  const Surface& stage = a.run.Turns().front().stage;
  const double ground = Luminance(c.stage);
  for (int y : {c.top, c.bottom}) {
    SCOPED_TRACE(y);
    EXPECT_GE((Luminance(stage.At(c.x, y)) + 0.05) / (ground + 0.05), 3.0);
  }
  for (int y : c.coloured) EXPECT_EQ(stage.At(c.x, y), c.colour) << y;
  EXPECT_EQ(stage.At(c.x, c.top - 1), c.stage);
  EXPECT_EQ(stage.At(c.x, c.bottom + 1), c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Lessons3And4, EdgeBands,
    ::testing::Values(
        // The flipper (160 x 70) stands at slot 4 of 5, 603, with its top at three quarters,
        // 576: the ledge runs from the left edge to it, 2 to 15 pixels under that top.
        BandCase{"PinballLedge", RunPinball, 100, 576 + 2, 576 + 15, {576 + 8}, Rgb(0, 100, 0), Rgb(0, 0, 0)},
        // The balls centred on RowHalf; the strip one to three pixels under their bottom edge,
        // on the navy table, its lighter edges in the rows just above and below it.
        BandCase{"BallHittingBallStrip", RunBallHittingBall, 500, BallsBottom(), BallsBottom() + 4,
                 {BallsBottom() + 1, BallsBottom() + 2, BallsBottom() + 3}, Rgb(100, 60, 130), Rgb(0, 33, 99)}),
    CaseName<BandCase>);

}  // namespace
}  // namespace pv::test
