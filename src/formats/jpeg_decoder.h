// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JPEG pictures decoded with libjpeg-turbo into surfaces.

#include <cstddef>
#include <string>

#include "formats/surface.h"

namespace pv {

// No picture is wider or taller than this: more than any stage shows, and well inside the
// 16-bit sizes of a sprite. A file that claims more is refused before it is decoded.
constexpr int kMaxPictureSide = 4096;

// Decodes a JPEG held in memory into `out`; returns what went wrong, or an empty text.
std::string DecodeJpeg(const unsigned char* data, std::size_t size, Surface& out);

// Reads and decodes a JPEG file into `out` (which takes the picture's size); returns what went
// wrong, naming the file, or an empty text.
std::string LoadJpegFile(const std::string& path, Surface& out);

}  // namespace pv
