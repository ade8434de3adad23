// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading picture files into surfaces.

#include <cstddef>
#include <string>

#include "platform/surface.h"

namespace pv {

struct PictureLoad {
  Surface surface;
  std::string error;  // empty on success; otherwise names the file and what went wrong
  bool Ok() const { return error.empty(); }
};

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // Loads the picture file; the surface takes the picture's size.
  virtual PictureLoad Load(const std::string& path) = 0;
};

// No picture is wider or taller than this: more than any stage shows, and well inside the
// 16-bit sizes of a sprite. A file that claims more is refused before it is decoded.
constexpr int kMaxPictureSide = 4096;

// Decodes a JPEG held in memory into `out`; returns what went wrong, or an empty text.
std::string DecodeJpeg(const unsigned char* data, std::size_t size, Surface& out);

// The real thing: JPEG files decoded with libjpeg-turbo.
class JpegPictureFiles : public PictureFiles {
 public:
  PictureLoad Load(const std::string& path) override;
};

}  // namespace pv
