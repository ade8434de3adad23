// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "formats/ppm_decoder.h"

namespace pv {
namespace {

// A 2 x 1 picture: red, then a blue-green.
const std::string kPixels("\xFF\x00\x00\x00\x80\xC0", 6);

TEST(PpmDecoder, ReadsEachPixelsChannelsInOrder) {
  for (const std::string header : {"P6\n2 1\n255\n", "P6 2 1 255 ", "P6\n# made by a tool\n2 1\n# depth\n255\n"}) {
    Surface picture;
    ASSERT_EQ(DecodePpm(header + kPixels, picture), "") << header;
    ASSERT_EQ(picture.Width(), 2);
    ASSERT_EQ(picture.Height(), 1);
    EXPECT_EQ(picture.At(0, 0), Rgb(255, 0, 0)) << header;
    EXPECT_EQ(picture.At(1, 0), Rgb(0, 0x80, 0xC0)) << header;
  }
}

TEST(PpmDecoder, RefusesWhatIsNotAWholeEightBitBinaryPpmAndLeavesThePictureAlone) {
  const struct {
    std::string bytes;
    const char* why;
  } cases[] = {
      {"P3\n2 1\n255\n255 0 0 0 128 192\n", "a text PPM"},
      {"P5\n2 1\n255\n" + kPixels.substr(0, 2), "a grey picture"},
      {"P6\n2 1\n65535\n" + kPixels + kPixels, "16 bits a channel"},
      {"P6\n2 1\n255\n" + kPixels.substr(0, 5), "a pixel short"},
      {"P6\n2\n", "no height"},
      {"P6\n2x1\n255\n" + kPixels, "no space between the numbers"},
      {"P6\n0 1\n255\n", "no width"},
      {"P6\n5000 1\n255\n" + std::string(15000, '\0'), "wider than any picture"},
      {"P6\n99999999999 99999999999\n255\n", "a size that would overflow"},
      {"", "empty"},
  };
  for (const auto& c : cases) {
    Surface picture(3, 3, Rgb(1, 2, 3));
    EXPECT_NE(DecodePpm(c.bytes, picture), "") << c.why;
    EXPECT_EQ(picture.Width(), 3) << c.why;
    EXPECT_EQ(picture.At(0, 0), Rgb(1, 2, 3)) << c.why;
  }
}

}  // namespace
}  // namespace pv
