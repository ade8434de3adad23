// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// For a student with low vision every picture must stand out from the stage where it stands
// by its body, not only by the light band and dark line round its edge: each part of the
// picture that meets the stage (the dog's ears, a cue's butt, a knocker's rim) has a
// luminance contrast of at least 3:1 (WCAG) to every stage colour the picture stands on
// (stage_places.h).

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage_places.h"

namespace pv::test {
namespace {

// The light band inside a picture's edge and the dark line inside it are this deep at most
// (the switch pictures' band is wider).
int EdgeDepth(const std::string& name) { return name.starts_with("aobj_switch_") ? 11 : 9; }
// The drawings' dark lines (#151515) separate parts; they are not parts of their own.
bool DarkLine(Pixel p) { return Channel(p, 16) < 48 && Channel(p, 8) < 48 && Channel(p, 0) < 48; }
// Neighbouring pixels of one part differ by no more than this (shading, JPEG noise).
constexpr int kSamePart = 40;
// A part meets the stage along at least this many pixels of the body's rim.
constexpr int kMeetsTheStage = 30;

struct Part {
  double r = 0, g = 0, b = 0;
  long pixels = 0, rim = 0;
  int x = 0, y = 0;  // one of its pixels
};

// The parts of a picture's body that meet the stage: the shape without the band and line
// along its edge, cut into parts of one colour; a part meets the stage where it runs along
// the inside of that band.
std::vector<Part> PartsMeetingTheStage(const std::string& name, const StagePlace& place) {
  const Surface& picture = LoadedPicture(name + ".jpg");
  const Surface& mask = LoadedPicture(MaskOf(name));
  const int w = picture.Width(), h = picture.Height();
  auto at = [w](int x, int y) { return std::size_t(y) * std::size_t(w) + std::size_t(x); };
  std::vector<char> shape(std::size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      shape[at(x, y)] = InShape(place, picture.At(x, y), mask.At(x, y));
  // Depth: steps (4-neighbours) from the nearest pixel outside the shape or the picture.
  std::vector<int> depth(shape.size(), 0);
  std::deque<std::pair<int, int>> queue;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!shape[at(x, y)]) continue;
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !shape[at(x - 1, y)] ||
                        !shape[at(x + 1, y)] || !shape[at(x, y - 1)] || !shape[at(x, y + 1)];
      if (edge) {
        depth[at(x, y)] = 1;
        queue.emplace_back(x, y);
      }
    }
  const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (int k = 0; k < 4; ++k) {
      const int nx = x + dx[k], ny = y + dy[k];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || !shape[at(nx, ny)] || depth[at(nx, ny)]) continue;
      depth[at(nx, ny)] = depth[at(x, y)] + 1;
      queue.emplace_back(nx, ny);
    }
  }
  const int edgeDepth = EdgeDepth(name);
  auto body = [&](int x, int y) { return depth[at(x, y)] > edgeDepth && !DarkLine(picture.At(x, y)); };
  std::vector<int> partOf(shape.size(), -1);
  std::vector<Part> parts;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!body(x, y) || partOf[at(x, y)] >= 0) continue;
      Part part;
      part.x = x;
      part.y = y;
      const int id = int(parts.size());
      partOf[at(x, y)] = id;
      queue.emplace_back(x, y);
      while (!queue.empty()) {
        const auto [px, py] = queue.front();
        queue.pop_front();
        const Pixel p = picture.At(px, py);
        part.r += Channel(p, 16);
        part.g += Channel(p, 8);
        part.b += Channel(p, 0);
        ++part.pixels;
        if (depth[at(px, py)] <= edgeDepth + 2) ++part.rim;
        for (int k = 0; k < 4; ++k) {
          const int nx = px + dx[k], ny = py + dy[k];
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || partOf[at(nx, ny)] >= 0 || !body(nx, ny)) continue;
          if (Distance(picture.At(nx, ny), p) > kSamePart) continue;
          partOf[at(nx, ny)] = id;
          queue.emplace_back(nx, ny);
        }
      }
      parts.push_back(part);
    }
  std::vector<Part> meeting;
  for (Part& part : parts) {
    if (part.rim < kMeetsTheStage) continue;
    part.r /= double(part.pixels);
    part.g /= double(part.pixels);
    part.b /= double(part.pixels);
    meeting.push_back(part);
  }
  return meeting;
}

TEST(PictureBodies, EveryPartThatMeetsTheStageStandsOutFromIt) {
  for (const StagePlace& place : StagePlaces()) {
    const double ground = Luminance(place.stage);
    std::size_t withBody = 0;
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(testing::Message() << name << " on #" << std::hex << (place.stage & 0xFFFFFF));
      const std::vector<Part> parts = PartsMeetingTheStage(name, place);
      withBody += !parts.empty();
      for (const Part& part : parts) {
        EXPECT_GE(Contrast(Luminance(part.r, part.g, part.b), ground), 3.0)
            << "the part at (" << part.x << ", " << part.y << "), colour " << int(part.r) << ", " << int(part.g)
            << ", " << int(part.b) << ", " << part.rim << " pixels along the edge";
      }
    }
    // A thin picture (a bullet, a ring) is all edge band and dark line; most have a body.
    EXPECT_GE(withBody, place.pictures.size() * 4 / 5) << "bodies found on #" << std::hex << place.stage;
  }
}

}  // namespace
}  // namespace pv::test
