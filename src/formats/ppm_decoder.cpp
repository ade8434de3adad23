// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ppm_decoder.h"

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "formats/jpeg_decoder.h"

namespace pv {

namespace {

// The header's numbers, each after white space and comments ("# ..." to the end of the line).
class Header {
 public:
  explicit Header(std::string_view bytes) : bytes_(bytes) {}

  std::optional<int> Number() {
    SkipSpaceAndComments();
    std::size_t start = at_;
    long value = 0;
    while (at_ < bytes_.size() && std::isdigit(static_cast<unsigned char>(bytes_[at_])) && at_ - start < 6) {
      value = value * 10 + (bytes_[at_++] - '0');
    }
    if (at_ == start || (at_ < bytes_.size() && !std::isspace(static_cast<unsigned char>(bytes_[at_])))) return {};
    return static_cast<int>(value);
  }
  // The pixels start after the single white space that ends the header.
  std::size_t PixelsStart() const { return at_ + 1; }

 private:
  void SkipSpaceAndComments() {
    while (at_ < bytes_.size()) {
      if (bytes_[at_] == '#') {
        while (at_ < bytes_.size() && bytes_[at_] != '\n') ++at_;
      } else if (std::isspace(static_cast<unsigned char>(bytes_[at_]))) {
        ++at_;
      } else {
        return;
      }
    }
  }

  std::string_view bytes_;
  std::size_t at_ = 2;  // after the "P6"
};

}  // namespace

std::string DecodePpm(std::string_view bytes, Surface& out) {
  if (!bytes.starts_with("P6")) return "not a binary PPM picture";
  Header header(bytes);
  const std::optional<int> width = header.Number(), height = header.Number(), maximum = header.Number();
  if (!width || !height || !maximum) return "the PPM picture's header is damaged";
  if (*maximum != 255) return "the PPM picture does not have 8 bits a channel";
  if (*width < 1 || *height < 1 || *width > kMaxPictureSide || *height > kMaxPictureSide) {
    return "the PPM picture's size is out of range";
  }
  const std::size_t start = header.PixelsStart();
  const std::size_t rowBytes = static_cast<std::size_t>(*width) * 3;
  if (bytes.size() < start || bytes.size() - start < rowBytes * static_cast<std::size_t>(*height)) {
    return "the PPM picture is cut off";
  }
  Surface picture(*width, *height);
  for (int y = 0; y < *height; ++y) {
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data() + start + rowBytes * static_cast<std::size_t>(y));
    Pixel* row = picture.Row(y);
    for (int x = 0; x < *width; ++x, in += 3) row[x] = Rgb(in[0], in[1], in[2]);
  }
  out = std::move(picture);
  return {};
}

}  // namespace pv
