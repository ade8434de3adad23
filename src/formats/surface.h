// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An off-screen or on-screen raster: 32-bit pixels 0x00RRGGBB, row-major.

#include <cstdint>
#include <vector>

#include "formats/zero_pages.h"

namespace pv {

using Pixel = std::uint32_t;
// A surface's pixels; a surface made black costs no memory until it is drawn on.
using PixelStore = std::vector<Pixel, ZeroPagesAllocator<Pixel>>;

constexpr Pixel Rgb(int r, int g, int b) {
  return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The smallest rectangle covering both; an empty one covers nothing.
Rect Cover(const Rect& a, const Rect& b);

// Block-transfer operations: Copy (SRCCOPY), And (SRCAND), Paint (SRCPAINT, a bitwise OR).
enum class RasterOp { Copy, And, Paint };

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ <= 0 || height_ <= 0; }

  // New size; the contents are cleared to `fill`.
  void Resize(int width, int height, Pixel fill = 0);

  Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }
  // Pixel at (x, y), or `outside` when the point is not on the surface.
  Pixel AtOr(int x, int y, Pixel outside) const;

  Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const PixelStore& Pixels() const { return pixels_; }

  // Drawing primitives, clipped to the surface. Each returns the rectangle it touched
  // (clipped), so that a caller can present exactly what changed.
  Rect Fill(Pixel colour);
  Rect FillRect(int x1, int y1, int x2, int y2, Pixel colour);  // corners inclusive of x1,y1, exclusive of x2,y2
  Rect DrawLine(int x1, int y1, int x2, int y2, Pixel colour);  // end point excluded, as a pen does
  Rect DrawCircle(int cx, int cy, int radius, Pixel colour);    // outline

  friend bool operator==(const Surface&, const Surface&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  PixelStore pixels_;
};

// Copies a w x h block from src (sx, sy) onto dst (dx, dy) with the operation, clipped
// against both surfaces. Returns the rectangle of dst that changed (possibly empty).
Rect Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op);

// Draws the block of `picture` through the same block of `mask` in one pass over dst: the
// result of an And blit of the mask followed by a Paint blit of the picture.
Rect BlitMasked(Surface& dst, int dx, int dy, int w, int h, const Surface& mask, const Surface& picture, int sx,
                int sy);

}  // namespace pv
