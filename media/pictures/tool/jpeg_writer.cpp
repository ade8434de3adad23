// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

#include "formats/jpeg_error.h"

namespace pv::pictures {

namespace {

// Kept free of objects with destructors between setjmp and longjmp.
bool Compress(std::FILE* file, const QImage& rgb, std::vector<unsigned char>& row,
              char* message) {
  jpeg_compress_struct info;
  JpegErrorManager err;
  info.err = UseJpegErrorManager(err);
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&info);
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      row[3 * x] = static_cast<unsigned char>(qRed(line[x]));
      row[3 * x + 1] = static_cast<unsigned char>(qGreen(line[x]));
      row[3 * x + 2] = static_cast<unsigned char>(qBlue(line[x]));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

void WriteJpeg(const QImage& image, const std::string& path) {
  if (image.isNull()) throw std::runtime_error("empty picture for " + path);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::vector<unsigned char> row(static_cast<std::size_t>(rgb.width()) * 3);
  char message[JMSG_LENGTH_MAX] = "";
  // Written beside the target and renamed, so an interrupted build leaves no half file.
  const std::string partial = path + ".part";
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + partial);
  const bool ok = Compress(file, rgb, row, message);
  const bool closed = std::fclose(file) == 0;
  if (!ok || !closed || std::rename(partial.c_str(), path.c_str()) != 0) {
    std::remove(partial.c_str());
    throw std::runtime_error("cannot write " + path + (ok ? "" : std::string(": ") + message));
  }
}

}  // namespace pv::pictures
