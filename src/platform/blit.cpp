#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/surface.h"

// The row loops are written so the compiler vectorises them (this file is built at -O3);
// an AVX2 version is chosen at load time where the processor has it. Under ThreadSanitizer
// there is one version: choosing runs before the sanitizer's runtime is ready and crashes
// the program before main.
#if defined(__SANITIZE_THREAD__)
#define PV_ROW_VERSIONS
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PV_ROW_VERSIONS
#endif
#endif
#ifndef PV_ROW_VERSIONS
#define PV_ROW_VERSIONS __attribute__((target_clones("avx2", "default")))
#endif

namespace pv {

namespace {

PV_ROW_VERSIONS
void AndRow(Pixel* __restrict d, const Pixel* __restrict s, int n) {
  for (int i = 0; i < n; ++i) d[i] &= s[i];
}

PV_ROW_VERSIONS
void PaintRow(Pixel* __restrict d, const Pixel* __restrict s, int n) {
  for (int i = 0; i < n; ++i) d[i] |= s[i];
}

}  // namespace

Rect Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
  // Clip the source rectangle against the source, then the destination.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  w = std::min(w, src.Width() - sx);
  h = std::min(h, src.Height() - sy);
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min(w, dst.Width() - dx);
  h = std::min(h, dst.Height() - dy);
  if (w <= 0 || h <= 0) return {};

  const bool sameSurface = &dst == &src;
  if (sameSurface && op == RasterOp::Copy) {
    // Overlapping copy within one surface: walk rows in the safe direction.
    const bool upwards = dy > sy;
    for (int i = 0; i < h; ++i) {
      const int r = upwards ? h - 1 - i : i;
      std::memmove(dst.Row(dy + r) + dx, src.Row(sy + r) + sx, sizeof(Pixel) * w);
    }
    return {dx, dy, w, h};
  }
  if (!sameSurface && op == RasterOp::Copy && w == src.Width() && w == dst.Width()) {
    // Whole rows of both surfaces: the block is one run of memory.
    std::memcpy(dst.Row(dy), src.Row(sy), sizeof(Pixel) * w * h);
    return {dx, dy, w, h};
  }
  std::vector<Pixel> scratch;
  for (int r = 0; r < h; ++r) {
    const Pixel* s = src.Row(sy + r) + sx;
    if (sameSurface) {
      scratch.assign(s, s + w);
      s = scratch.data();
    }
    Pixel* d = dst.Row(dy + r) + dx;
    switch (op) {
      case RasterOp::Copy: std::memcpy(d, s, sizeof(Pixel) * w); break;
      case RasterOp::And: AndRow(d, s, w); break;
      case RasterOp::Paint: PaintRow(d, s, w); break;
    }
  }
  return {dx, dy, w, h};
}

}  // namespace pv
