// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "formats/surface.h"

namespace pv {
namespace {

// A 4 x 3 surface whose pixel (x, y) is 0x10 * y + x + 1 in every channel byte's low bits.
Surface Numbered(int w, int h, Pixel base) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Set(x, y, base + static_cast<Pixel>(y * 16 + x));
  return s;
}

struct BlitCase {
  const char* name;
  int dx, dy, w, h, sx, sy;
  Rect changed;
};

class BlitClipping : public ::testing::TestWithParam<BlitCase> {};

// Every op lands on the same clipped rectangle; outside it the destination is untouched.
TEST_P(BlitClipping, ChangesExactlyTheClippedRectangle) {
  const BlitCase c = GetParam();
  const Surface src = Numbered(4, 3, 0x0F0F00);
  for (RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Paint}) {
    Surface dst = Numbered(5, 4, 0x00F0F0);
    const Surface before = dst;
    const Rect changed = Blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, op);
    EXPECT_EQ(changed, c.changed) << c.name;
    for (int y = 0; y < dst.Height(); ++y) {
      for (int x = 0; x < dst.Width(); ++x) {
        const bool inside = x >= changed.x && x < changed.x + changed.w && y >= changed.y &&
                            y < changed.y + changed.h;
        const Pixel old = before.At(x, y);
        if (!inside) {
          EXPECT_EQ(dst.At(x, y), old) << c.name << " at " << x << "," << y;
          continue;
        }
        const Pixel s = src.At(x - c.dx + c.sx, y - c.dy + c.sy);
        const Pixel want = op == RasterOp::Copy ? s : op == RasterOp::And ? (old & s) : (old | s);
        EXPECT_EQ(dst.At(x, y), want) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// The one-pass masked draw lands on the same rectangle as its mask's And blit, with the
// mask ANDed and the picture ORed at every pixel of it.
TEST_P(BlitClipping, MaskedDrawChangesTheSameRectangleInOnePass) {
  const BlitCase c = GetParam();
  const Surface mask = Numbered(4, 3, 0x0F0F00);
  const Surface picture = Numbered(4, 3, 0x300030);
  Surface dst = Numbered(5, 4, 0x00F0F0);
  const Surface before = dst;
  EXPECT_EQ(BlitMasked(dst, c.dx, c.dy, c.w, c.h, mask, picture, c.sx, c.sy), c.changed) << c.name;
  for (int y = 0; y < dst.Height(); ++y) {
    for (int x = 0; x < dst.Width(); ++x) {
      const Rect& r = c.changed;
      const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      const int mx = x - c.dx + c.sx, my = y - c.dy + c.sy;
      const Pixel want = inside ? (before.At(x, y) & mask.At(mx, my)) | picture.At(mx, my) : before.At(x, y);
      EXPECT_EQ(dst.At(x, y), want) << c.name << " at " << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blit, BlitClipping,
    ::testing::Values(BlitCase{"inside", 1, 1, 2, 2, 1, 0, {1, 1, 2, 2}},
                      BlitCase{"past the destination's right and bottom", 3, 2, 4, 3, 0, 0, {3, 2, 2, 2}},
                      BlitCase{"negative destination", -2, -1, 4, 3, 0, 0, {0, 0, 2, 2}},
                      BlitCase{"negative source", 1, 1, 3, 3, -1, -2, {2, 3, 2, 1}},
                      BlitCase{"past the source's edge", 0, 0, 9, 9, 2, 1, {0, 0, 2, 2}},
                      BlitCase{"entirely outside", 6, 0, 2, 2, 0, 0, {0, 0, 0, 0}},
                      BlitCase{"empty size", 0, 0, 0, 3, 0, 0, {0, 0, 0, 0}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Blit, OverlappingCopyWithinOneSurfaceMovesTheBlockIntact) {
  for (int shift : {1, -1}) {
    Surface s = Numbered(6, 6, 0);
    const Surface before = s;
    Blit(s, 1 + shift, 1 + shift, 3, 3, s, 1, 1, RasterOp::Copy);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(s.At(1 + shift + x, 1 + shift + y), before.At(1 + x, 1 + y));
  }
}

TEST(Blit, AndAndPaintWithinOneSurfaceReadTheBlockAsItWasBefore) {
  for (RasterOp op : {RasterOp::And, RasterOp::Paint}) {
    for (int shift : {1, -1}) {
      Surface s = Numbered(6, 6, 0x010100);
      const Surface before = s;
      Blit(s, 1 + shift, 1 + shift, 3, 3, s, 1, 1, op);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
          const Pixel old = before.At(1 + shift + x, 1 + shift + y), src = before.At(1 + x, 1 + y);
          EXPECT_EQ(s.At(1 + shift + x, 1 + shift + y), op == RasterOp::And ? (old & src) : (old | src));
        }
      }
    }
  }
}

TEST(Blit, MaskedDrawOfAMaskAndPictureOfDifferentSizesClipsEachToItsOwn) {
  Surface stage(4, 1, 0x336699);
  const Surface mask(2, 1, 0);           // clears the first two pixels
  const Surface picture(3, 1, 0x000011);  // paints the first three
  EXPECT_EQ(BlitMasked(stage, 0, 0, 4, 1, mask, picture, 0, 0), (Rect{0, 0, 3, 1}));
  EXPECT_EQ(stage.At(0, 0), 0x000011u);
  EXPECT_EQ(stage.At(1, 0), 0x000011u);
  EXPECT_EQ(stage.At(2, 0), 0x336699u | 0x000011u);
  EXPECT_EQ(stage.At(3, 0), 0x336699u);
}

TEST(Blit, MaskedDrawIsAndOfTheMaskThenPaintOfThePicture) {
  // The mask is white where the stage shows through; the picture is black there.
  Surface stage(3, 1, 0x336699);
  Surface mask(3, 1, 0);
  mask.Set(0, 0, 0xFFFFFF);
  Surface picture(3, 1, 0xFF0000);
  picture.Set(0, 0, 0);
  Blit(stage, 0, 0, 3, 1, mask, 0, 0, RasterOp::And);
  Blit(stage, 0, 0, 3, 1, picture, 0, 0, RasterOp::Paint);
  EXPECT_EQ(stage.At(0, 0), 0x336699u);
  EXPECT_EQ(stage.At(1, 0), 0xFF0000u);
  EXPECT_EQ(stage.At(2, 0), 0xFF0000u);
}

TEST(SurfaceDrawing, PrimitivesStayOnTheSurfaceAndReportWhatTheyTouched) {
  Surface s(10, 10);
  EXPECT_EQ(s.FillRect(8, 8, 20, 20, 1), (Rect{8, 8, 2, 2}));
  EXPECT_EQ(s.FillRect(5, 5, 2, 3, 2), (Rect{2, 3, 3, 2})) << "corners in either order";
  EXPECT_EQ(s.DrawLine(0, 0, 0, 4, 3), (Rect{0, 0, 1, 4})) << "the end point is not drawn";
  EXPECT_EQ(s.At(0, 3), 3u);
  EXPECT_EQ(s.At(0, 4), 0u);
  EXPECT_EQ(s.DrawLine(-5, 9, 15, 9, 4), (Rect{0, 9, 10, 1}));
  EXPECT_EQ(s.DrawCircle(5, 5, 3, 5), (Rect{2, 2, 7, 7}));
  EXPECT_EQ(s.At(8, 5), 5u);
  EXPECT_EQ(s.At(5, 5), 0u) << "an outline, not a disc";
  EXPECT_EQ(s.DrawCircle(0, 0, 20, 6), Rect{}) << "a circle wholly off the surface";
}

TEST(SurfaceDrawing, ConcentricCirclesFillADiscWithoutHoles) {
  Surface s(41, 41);
  for (int r = 1; r <= 20; ++r) s.DrawCircle(20, 20, r, 0xFFFFFF);
  for (int y = 0; y < 41; ++y) {
    for (int x = 0; x < 41; ++x) {
      const double d = std::hypot(x - 20, y - 20);
      if (d >= 0.75 && d <= 20) {
        EXPECT_EQ(s.At(x, y), 0xFFFFFFu) << x << "," << y;
      } else if (d > 21) {
        EXPECT_EQ(s.At(x, y), 0u) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace pv
