#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "platform/jpeg_error.h"
#include "platform/pictures.h"

namespace pv {

namespace {

void IgnoreMessage(j_common_ptr, int) {}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Decodes into `out`; returns an error text or an empty string. Kept free of C++ objects
// with destructors between setjmp and longjmp.
std::string Decode(std::FILE* file, Surface& out) {
  jpeg_decompress_struct info;
  JpegErrorManager err;
  info.err = UseJpegErrorManager(err);
  err.base.emit_message = IgnoreMessage;
  std::vector<unsigned char> row;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return err.message;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  const int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
  out.Resize(w, h);
  row.resize(static_cast<std::size_t>(w) * 3);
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

}  // namespace

PictureLoad JpegPictureFiles::Load(const std::string& path) {
  PictureLoad result;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    result.error = "Cannot open picture file " + path;
    return result;
  }
  const std::string problem = Decode(file.get(), result.surface);
  if (!problem.empty()) {
    result.surface = Surface();
    result.error = "Cannot read picture file " + path + ": " + problem;
  }
  return result;
}

}  // namespace pv
