// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "formats/surface.h"

// Under ThreadSanitizer the block loops below have one version: choosing the AVX2 one runs
// before the sanitizer's runtime is ready and crashes the program before main.
#if defined(__SANITIZE_THREAD__)
#define PV_BLOCK_VERSIONS
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PV_BLOCK_VERSIONS
#endif
#endif
#ifndef PV_BLOCK_VERSIONS
#define PV_BLOCK_VERSIONS __attribute__((target_clones("avx2", "default")))
#endif

namespace pv {

namespace {

// The block loops are written so the compiler vectorises their rows (this file is built at
// -O3); an AVX2 version is chosen once per block where the processor has it.
PV_BLOCK_VERSIONS
void AndBlock(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict s, std::ptrdiff_t sStride, int w,
              int h) {
  for (int r = 0; r < h; ++r, d += dStride, s += sStride) {
    for (int i = 0; i < w; ++i) d[i] &= s[i];
  }
}

PV_BLOCK_VERSIONS
void PaintBlock(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict s, std::ptrdiff_t sStride,
                int w, int h) {
  for (int r = 0; r < h; ++r, d += dStride, s += sStride) {
    for (int i = 0; i < w; ++i) d[i] |= s[i];
  }
}

// Mask ANDed and picture ORed in one pass over the destination.
PV_BLOCK_VERSIONS
void MaskedBlock(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict m, const Pixel* __restrict p,
                 std::ptrdiff_t sStride, int w, int h) {
  for (int r = 0; r < h; ++r, d += dStride, m += sStride, p += sStride) {
    for (int i = 0; i < w; ++i) d[i] = (d[i] & m[i]) | p[i];
  }
}

// The block of a blit after clipping against both surfaces.
struct Clipped {
  int dx, dy, w, h, sx, sy;
  bool Empty() const { return w <= 0 || h <= 0; }
};

Clipped Clip(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy) {
  // Clip the source rectangle against the source, then the destination.
  if (sx < 0) { dx -= sx; w += sx; sx = 0; }
  if (sy < 0) { dy -= sy; h += sy; sy = 0; }
  w = std::min(w, src.Width() - sx);
  h = std::min(h, src.Height() - sy);
  if (dx < 0) { sx -= dx; w += dx; dx = 0; }
  if (dy < 0) { sy -= dy; h += dy; dy = 0; }
  w = std::min(w, dst.Width() - dx);
  h = std::min(h, dst.Height() - dy);
  return {dx, dy, w, h, sx, sy};
}

}  // namespace

Rect Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
  const Clipped c = Clip(dst, dx, dy, w, h, src, sx, sy);
  if (c.Empty()) return {};
  const Rect changed{c.dx, c.dy, c.w, c.h};

  if (&dst == &src) {
    // Within one surface: walk rows in the safe direction, through a copy of the row for
    // the operations that read what they write.
    const bool upwards = c.dy > c.sy;
    std::vector<Pixel> scratch;
    for (int i = 0; i < c.h; ++i) {
      const int r = upwards ? c.h - 1 - i : i;
      Pixel* d = dst.Row(c.dy + r) + c.dx;
      const Pixel* s = src.Row(c.sy + r) + c.sx;
      if (op == RasterOp::Copy) {
        std::memmove(d, s, sizeof(Pixel) * c.w);
        continue;
      }
      scratch.assign(s, s + c.w);
      if (op == RasterOp::And) AndBlock(d, 0, scratch.data(), 0, c.w, 1);
      else PaintBlock(d, 0, scratch.data(), 0, c.w, 1);
    }
    return changed;
  }

  Pixel* d = dst.Row(c.dy) + c.dx;
  const Pixel* s = src.Row(c.sy) + c.sx;
  const std::ptrdiff_t dStride = dst.Width(), sStride = src.Width();
  switch (op) {
    case RasterOp::Copy:
      if (c.w == src.Width() && c.w == dst.Width()) {
        // Whole rows of both surfaces: the block is one run of memory.
        std::memcpy(d, s, sizeof(Pixel) * c.w * c.h);
      } else {
        for (int r = 0; r < c.h; ++r) std::memcpy(d + r * dStride, s + r * sStride, sizeof(Pixel) * c.w);
      }
      break;
    case RasterOp::And: AndBlock(d, dStride, s, sStride, c.w, c.h); break;
    case RasterOp::Paint: PaintBlock(d, dStride, s, sStride, c.w, c.h); break;
  }
  return changed;
}

Rect BlitMasked(Surface& dst, int dx, int dy, int w, int h, const Surface& mask, const Surface& picture, int sx,
                int sy) {
  const bool oneShape = mask.Width() == picture.Width() && mask.Height() == picture.Height();
  if (!oneShape || &dst == &mask || &dst == &picture) {
    const Rect masked = Blit(dst, dx, dy, w, h, mask, sx, sy, RasterOp::And);
    return Cover(masked, Blit(dst, dx, dy, w, h, picture, sx, sy, RasterOp::Paint));
  }
  const Clipped c = Clip(dst, dx, dy, w, h, mask, sx, sy);
  if (c.Empty()) return {};
  MaskedBlock(dst.Row(c.dy) + c.dx, dst.Width(), mask.Row(c.sy) + c.sx, picture.Row(c.sy) + c.sx, mask.Width(), c.w,
              c.h);
  return {c.dx, c.dy, c.w, c.h};
}

}  // namespace pv
