// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading picture files into surfaces.

#include <string>

#include "formats/jpeg_decoder.h"
#include "formats/surface.h"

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

// The real thing: JPEG files decoded with libjpeg-turbo.
class JpegPictureFiles : public PictureFiles {
 public:
  PictureLoad Load(const std::string& path) override {
    PictureLoad result;
    result.error = LoadJpegFile(path, result.surface);
    return result;
  }
};

}  // namespace pv
