// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/rounding.h"

namespace pv {
namespace {

TEST(Round16, HalvesGoToTheEvenNeighbour) {
  struct Case { double in; int out; };
  for (const Case c : {Case{22.5, 22}, {23.5, 24}, {-2.5, -2}, {0.49, 0}, {255.0 / 30, 8}, {102.0 / 30, 3},
                       {40000, 32767}, {-40000, -32768}})
    EXPECT_EQ(Round16(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace pv
