// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing pictures as JPEG files the way the program expects them: RGB, no chroma
// subsampling (4:4:4), high quality.

#include <string>

#include <QImage>

namespace pv::pictures {

constexpr int kJpegQuality = 95;

// Writes the image; throws std::runtime_error naming the file on failure.
void WriteJpeg(const QImage& image, const std::string& path);

}  // namespace pv::pictures
