// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pv {

Rect Cover(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  const int x2 = std::max(a.x + a.w, b.x + b.w), y2 = std::max(a.y + a.h, b.y + b.h);
  return {x, y, x2 - x, y2 - y};
}

Surface::Surface(int width, int height, Pixel fill) { Resize(width, height, fill); }

void Surface::Resize(int width, int height, Pixel fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const std::size_t size = static_cast<std::size_t>(width_) * height_;
  if (fill == 0) {
    ZeroFill(pixels_, size);
  } else {
    pixels_.assign(size, fill);
  }
}

Pixel Surface::AtOr(int x, int y, Pixel outside) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return outside;
  return At(x, y);
}

Rect Surface::Fill(Pixel colour) {
  if (colour == 0) {
    ZeroFill(pixels_, pixels_.size());  // black as when new: what is not drawn on again takes no memory
  } else {
    std::fill(pixels_.begin(), pixels_.end(), colour);
  }
  return {0, 0, width_, height_};
}

Rect Surface::FillRect(int x1, int y1, int x2, int y2, Pixel colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  if (x1 >= x2 || y1 >= y2) return {};
  if (x1 == 0 && y1 == 0 && x2 == width_ && y2 == height_) return Fill(colour);
  for (int y = y1; y < y2; ++y) std::fill(Row(y) + x1, Row(y) + x2, colour);
  return {x1, y1, x2 - x1, y2 - y1};
}

namespace {

// Grows `r` to include the pixel (x, y).
void Include(Rect& r, int x, int y) {
  if (r.Empty()) {
    r = {x, y, 1, 1};
    return;
  }
  const int x2 = std::max(r.x + r.w, x + 1), y2 = std::max(r.y + r.h, y + 1);
  r.x = std::min(r.x, x);
  r.y = std::min(r.y, y);
  r.w = x2 - r.x;
  r.h = y2 - r.y;
}

}  // namespace

Rect Surface::DrawLine(int x1, int y1, int x2, int y2, Pixel colour) {
  // Bresenham; like a pen, the last point is not drawn.
  Rect touched;
  const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  while (x != x2 || y != y2) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      Set(x, y, colour);
      Include(touched, x, y);
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  return touched;
}

Rect Surface::DrawCircle(int cx, int cy, int radius, Pixel colour) {
  // The outline is every pixel whose distance from the centre rounds to the radius:
  // r^2 - r + 1 <= dx^2 + dy^2 <= r^2 + r. Circles of radius 1, 2, 3 ... therefore tile a
  // disc exactly, without the holes a midpoint circle leaves between neighbours.
  Rect touched;
  if (radius < 0) return touched;
  const long r = radius, outer = r * r + r, inner = r * r - r + 1;
  auto isqrt = [](long v) {
    long x = static_cast<long>(std::sqrt(static_cast<double>(v)));
    while (x * x > v) --x;
    while ((x + 1) * (x + 1) <= v) ++x;
    return x;
  };
  for (long dy = -r; dy <= r; ++dy) {
    const int y = cy + static_cast<int>(dy);
    if (y < 0 || y >= height_) continue;
    const long room = outer - dy * dy;
    if (room < 0) continue;
    const long dxMax = isqrt(room);
    const long need = inner - dy * dy;
    long dxMin = need <= 0 ? 0 : isqrt(need - 1) + 1;
    if (radius == 0) dxMin = 0;
    for (int sign : {1, -1}) {
      if (sign < 0 && dxMin == 0) ++dxMin;  // the column dx = 0 only once
      const int a = cx + sign * static_cast<int>(dxMin), b = cx + sign * static_cast<int>(dxMax);
      const int x1 = std::max(std::min(a, b), 0), x2 = std::min(std::max(a, b), width_ - 1);
      if (dxMin > dxMax || x1 > x2) continue;
      std::fill(Row(y) + x1, Row(y) + x2 + 1, colour);
      Include(touched, x1, y);
      Include(touched, x2, y);
    }
  }
  return touched;
}

}  // namespace pv
