// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG loader over any bytes: it decodes them or says why not, and a picture it accepts
// has a size the sprite engine can hold.

#include <cstdint>
#include <cstdlib>

#include "formats/jpeg_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::Surface picture;
  const std::string problem = pv::DecodeJpeg(data, size, picture);
  if (problem.empty() && (picture.IsEmpty() || picture.Width() > pv::kMaxPictureSide ||
                          picture.Height() > pv::kMaxPictureSide)) std::abort();
  if (!problem.empty() && !picture.IsEmpty()) std::abort();
  return 0;
}
