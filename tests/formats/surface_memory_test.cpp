// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A black surface costs memory only where it is drawn on, and a surface resized is black
// whatever it held before.

#include <gtest/gtest.h>

#include "formats/surface.h"
#include "support/resident_memory.h"

namespace pv {
namespace {

using test::ResidentBytes;

TEST(SurfaceMemory, ABlackSurfaceTakesMemoryOnlyWhereItIsDrawnOn) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer writes an eighth of every allocation's size in its shadow";
#endif
  constexpr int kSide = 4096;  // 64 MB of pixels
  constexpr double kWhole = 4.0 * kSide * kSide;
  const double before = ResidentBytes();
  Surface work(kSide, kSide);
  EXPECT_LT(ResidentBytes() - before, kWhole / 8) << "a black surface took its whole size at once";
  const Surface patch(100, 100, Rgb(1, 2, 3));
  Blit(work, 0, 0, 100, 100, patch, 0, 0, RasterOp::Copy);
  EXPECT_LT(ResidentBytes() - before, kWhole / 8) << "a patch drawn made the whole surface resident";
  EXPECT_EQ(work.At(99, 99), Rgb(1, 2, 3));
  EXPECT_EQ(work.At(100, 100), 0u);
  EXPECT_EQ(work.At(kSide - 1, kSide - 1), 0u);

  work.Resize(kSide, kSide);
  EXPECT_LT(ResidentBytes() - before, kWhole / 8) << "made black again, the surface took its whole size";
  EXPECT_EQ(work.Fill(0), (Rect{0, 0, kSide, kSide}));
  EXPECT_LT(ResidentBytes() - before, kWhole / 8) << "filled black, the surface took its whole size";
  EXPECT_EQ(work.FillRect(-5, -5, kSide + 5, kSide + 5, 0), (Rect{0, 0, kSide, kSide}));
  EXPECT_LT(ResidentBytes() - before, kWhole / 8) << "a black rectangle over it all made the whole surface resident";
  EXPECT_EQ(work.At(kSide / 2, kSide / 2), 0u);
}

TEST(SurfaceMemory, AResizedSurfaceIsWhollyBlackOrItsFillWhateverItHeld) {
  const struct {
    int width, height;
    Pixel fill;
  } cases[] = {{300, 200, 0}, {100, 50, 0}, {640, 480, 0}, {300, 200, Rgb(9, 8, 7)}, {640, 480, Rgb(9, 8, 7)}};
  for (const auto& c : cases) {
    Surface s(300, 200, Rgb(255, 255, 255));
    s.Resize(c.width, c.height, c.fill);
    ASSERT_EQ(s.Width(), c.width);
    ASSERT_EQ(s.Height(), c.height);
    std::size_t other = 0;
    for (const Pixel p : s.Pixels()) other += p != c.fill;
    EXPECT_EQ(other, 0u) << c.width << "x" << c.height << ": pixels of what the surface held before";
  }
  // Grown in steps from a smaller size whose pixels were drawn on; filled black.
  Surface grown(640, 480, Rgb(255, 255, 255));
  grown.Resize(100, 50, Rgb(255, 255, 255));
  grown.Resize(640, 480);
  Surface filled(640, 480, Rgb(255, 255, 255));
  filled.Fill(0);
  for (const Surface* s : {&grown, &filled}) {
    std::size_t other = 0;
    for (const Pixel p : s->Pixels()) other += p != 0;
    EXPECT_EQ(other, 0u) << (s == &grown ? "grown again" : "filled black") << ", the surface shows what it held before";
  }
}

}  // namespace
}  // namespace pv
