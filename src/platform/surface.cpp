#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pv {

Surface::Surface(int width, int height, Pixel fill) { Resize(width, height, fill); }

void Surface::Resize(int width, int height, Pixel fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
}

Pixel Surface::AtOr(int x, int y, Pixel outside) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return outside;
  return At(x, y);
}

Rect Surface::Fill(Pixel colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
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
  Rect touched;
  if (radius < 0) return touched;
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      Set(x, y, colour);
      Include(touched, x, y);
    }
  };
  // Midpoint circle, eight-way symmetric.
  int x = radius, y = 0, err = 1 - radius;
  while (x >= y) {
    plot(cx + x, cy + y); plot(cx + y, cy + x);
    plot(cx - y, cy + x); plot(cx - x, cy + y);
    plot(cx - x, cy - y); plot(cx - y, cy - x);
    plot(cx + y, cy - x); plot(cx + x, cy - y);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  return touched;
}

}  // namespace pv
