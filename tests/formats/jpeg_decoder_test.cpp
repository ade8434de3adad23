// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <jpeglib.h>

#include "platform/pictures.h"
#include "support/harness.h"

namespace pv {
namespace {

// Writes a w x h JPEG of one colour, or striped with black, with libjpeg (quality 100, no
// chroma subsampling).
void WriteJpeg(const std::string& path, int w, int h, int r, int g, int b, bool striped = false) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  jpeg_stdio_dest(&info, f);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
  for (int x = 0; x < w; ++x) {
    row[3 * x] = static_cast<unsigned char>(r);
    row[3 * x + 1] = static_cast<unsigned char>(g);
    row[3 * x + 2] = static_cast<unsigned char>(b);
  }
  std::vector<unsigned char> black(row.size(), 0);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {striped && info.next_scanline % 3 == 0 ? black.data() : row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(f);
}

class JpegLoading : public ::testing::Test {
 protected:
  test::Harness h;  // provides a temporary folder
  std::string Path(const std::string& name) { return (h.folder / name).string(); }
};

TEST_F(JpegLoading, ThePictureSizesTheSurfaceAndKeepsItsColour) {
  WriteJpeg(Path("red.jpg"), 47, 45, 255, 0, 0);
  const PictureLoad load = JpegPictureFiles().Load(Path("red.jpg"));
  ASSERT_TRUE(load.Ok()) << load.error;
  EXPECT_EQ(load.surface.Width(), 47);
  EXPECT_EQ(load.surface.Height(), 45);
  const Pixel p = load.surface.At(20, 20);
  EXPECT_GE((p >> 16) & 0xFF, 250u);
  EXPECT_LE((p >> 8) & 0xFF, 5u);
}

TEST_F(JpegLoading, MissingOrBrokenFilesAreErrorsNamingTheFile) {
  std::ofstream(Path("broken.jpg")) << "this is not a picture";
  WriteJpeg(Path("whole.jpg"), 8, 8, 0, 0, 0);
  std::filesystem::resize_file(Path("whole.jpg"), 200);
  for (const char* name : {"absent.jpg", "broken.jpg", "whole.jpg"}) {
    const PictureLoad load = JpegPictureFiles().Load(Path(name));
    EXPECT_FALSE(load.Ok()) << name;
    EXPECT_NE(load.error.find(name), std::string::npos) << load.error;
    EXPECT_TRUE(load.surface.IsEmpty()) << name;
  }
}

// A file damaged inside its data, where libjpeg only warns and would hand back grey blocks.
TEST_F(JpegLoading, DataCutShortOrCorruptIsABrokenFile) {
  WriteJpeg(Path("whole.jpg"), 64, 64, 200, 30, 90, /*striped=*/true);
  std::ifstream in(Path("whole.jpg"), std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t scan = whole.find("\xFF\xDA");  // start of the entropy-coded data
  ASSERT_NE(scan, std::string::npos);
  std::string corrupt = whole;
  corrupt.replace(scan + (whole.size() - scan) / 2, 2, "\xFF\xD3");  // a restart marker that has no place there
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"half.jpg", whole.substr(0, scan + (whole.size() - scan) / 2)},
               {"corrupt.jpg", corrupt}};
  for (const auto& c : cases) {
    std::ofstream(Path(c.name), std::ios::binary) << c.bytes;
    const PictureLoad load = JpegPictureFiles().Load(Path(c.name));
    EXPECT_FALSE(load.Ok()) << c.name;
    EXPECT_EQ(load.error.rfind("Cannot read picture file " + Path(c.name) + ": ", 0), 0u) << load.error;
    EXPECT_TRUE(load.surface.IsEmpty()) << c.name;
  }
  EXPECT_TRUE(JpegPictureFiles().Load(Path("whole.jpg")).Ok());
}

TEST_F(JpegLoading, PicturesLargerThanAStageAreRefusedBeforeDecodingLikeBrokenFiles) {
  const std::filesystem::path hostile = std::filesystem::path(std::getenv("PARVENDAL_SOURCE_DIR")) / "tests/fixtures/hostile";
  WriteJpeg(Path("wide-4097.jpg"), 4097, 1, 0, 0, 0);
  WriteJpeg(Path("tall-4097.jpg"), 1, 4097, 0, 0, 0);
  for (const std::filesystem::path& file : {hostile / "claims-65500x65500.jpg", hostile / "claims-40000x100.jpg",
                                            h.folder / "wide-4097.jpg", h.folder / "tall-4097.jpg"}) {
    const PictureLoad load = JpegPictureFiles().Load(file.string());
    EXPECT_FALSE(load.Ok()) << file;
    EXPECT_EQ(load.error.rfind("Cannot read picture file " + file.string() + ": ", 0), 0u) << load.error;
    EXPECT_TRUE(load.surface.IsEmpty()) << file;
  }
  WriteJpeg(Path("wide-4096.jpg"), 4096, 2, 0, 0, 0);
  const PictureLoad widest = JpegPictureFiles().Load(Path("wide-4096.jpg"));
  ASSERT_TRUE(widest.Ok()) << widest.error;
  EXPECT_EQ(widest.surface.Width(), 4096);
}

}  // namespace
}  // namespace pv
