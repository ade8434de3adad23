// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/jpeg_decoder.h"

#include <csetjmp>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "formats/jpeg_error.h"

namespace pv {

namespace {

constexpr const char* kNoMemory = "there is not enough memory for it";

// Warnings are how libjpeg reports data that is corrupt or cut short, after which it would
// fill the rest of the picture with grey: such a file is as broken as one it cannot read.
// Trace messages (levels 0 and up) are ignored.
void StopOnWarning(j_common_ptr info, int level) {
  if (level < 0) info->err->error_exit(info);
}

}  // namespace

// Kept free of C++ objects with destructors between setjmp and longjmp.
std::string DecodeJpeg(const unsigned char* data, std::size_t size, Surface& out) {
  jpeg_decompress_struct info;
  JpegErrorManager err;
  info.err = UseJpegErrorManager(err);
  err.base.emit_message = StopOnWarning;
  std::vector<unsigned char> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    out = Surface();
    return err.message;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
    jpeg_destroy_decompress(&info);
    const std::string limit = std::to_string(kMaxPictureSide);
    return "it claims to be " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
           " pixels; a picture may be at most " + limit + " x " + limit;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  try {
    out.Resize(w, h);
    row.resize(static_cast<std::size_t>(w) * 3);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    out = Surface();
    return kNoMemory;
  }
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    Pixel* d = out.Row(y);
    for (int x = 0; x < w; ++x) d[x] = Rgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return {};
}

std::string LoadJpegFile(const std::string& path, Surface& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "Cannot open picture file " + path;
  std::string problem;
  try {
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    problem = DecodeJpeg(bytes.data(), bytes.size(), out);
  } catch (const std::bad_alloc&) {
    problem = kNoMemory;
  }
  if (!problem.empty()) return "Cannot read picture file " + path + ": " + problem;
  return {};
}

}  // namespace pv
