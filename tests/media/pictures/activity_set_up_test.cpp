// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each activity's real set-up, on the smallest stage and on a large one, with every picture
// at the size the build rendered it: at the first wait for a switch, every picture on the
// stage is wholly on it and no two stand over each other unless the scene puts one on the
// other; at that wait and at the next ones (the Step switch pressed, so that a scan pointer
// shows and steps on), the flashing switch pictures cover none of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../activities/common/activity_media.h"
#include "../../activities/common/key_pictures.h"
#include "activities/segment_table.h"
#include "support/activity_runner.h"
#include "support/built_pictures.h"
#include "support/harness.h"

namespace pv::test {
namespace {

struct StageSize {
  int w, h;
};
constexpr StageSize kStages[] = {{1024, 768}, {1280, 1024}};

// One place where a picture shows: the rectangle around a connected part of its shape,
// border included.
struct Shown {
  std::string picture;
  Rect rect;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Text(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

// Every connected part of each picture's colour on the stage (the fakes draw each picture as
// a shape of its own colour inside a one-pixel black border).
std::vector<Shown> PicturesOn(const Surface& stage, const std::vector<std::string>& pictures) {
  std::map<Pixel, std::string> byColour;
  for (const std::string& p : pictures) byColour[PictureColour(p)] = p;
  const int w = stage.Width(), h = stage.Height();
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  std::vector<Shown> shown;
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (seen[static_cast<std::size_t>(y) * w + x]) continue;
      const Pixel colour = stage.At(x, y);
      const auto it = byColour.find(colour);
      if (it == byColour.end()) continue;
      int left = x, right = x, top = y, bottom = y;
      todo.assign(1, {x, y});
      seen[static_cast<std::size_t>(y) * w + x] = 1;
      while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        left = std::min(left, px), right = std::max(right, px), top = std::min(top, py), bottom = std::max(bottom, py);
        const std::pair<int, int> next[] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
        for (const auto& [nx, ny] : next) {
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          char& s = seen[static_cast<std::size_t>(ny) * w + nx];
          if (s || stage.At(nx, ny) != colour) continue;
          s = 1;
          todo.push_back({nx, ny});
        }
      }
      shown.push_back({it->second, {left - 1, top - 1, right - left + 3, bottom - top + 3}});
    }
  }
  return shown;
}

// The pictures a scene puts over another at its start, by segment: the first of each pair
// stands on the second.
const std::map<int, std::set<std::pair<std::string, std::string>>> kStacked = {
    {4, {{"aobj_projectile", "aobj_launcher"}}},  // the projectile waits in the launcher
};
// The pictures a scene sinks partly below the stage's bottom edge, by segment.
const std::map<int, std::set<std::string>> kSunk = {
    // The alligators that are down.
    {10, {"aobj_gator_green_closed", "aobj_gator_orange_closed", "aobj_gator_blue_closed"}},
};

// The waits looked at: the first and those after each of these Step presses.
constexpr int kStepsLookedAt = 3;

struct SetUpCase {
  int segment;
  StageSize stage;
};

void PrintTo(const SetUpCase& c, std::ostream* os) { *os << "segment " << c.segment << " at " << c.stage.w << "x" << c.stage.h; }

class ActivitySetUp : public ::testing::TestWithParam<SetUpCase> {};

TEST_P(ActivitySetUp, PicturesOnTheStageApartAndClearOfTheSwitchPictures) {
  const SetUpCase& c = GetParam();
  Harness h;
  h.SetWindowSize(c.stage.w, c.stage.h);
  ProvideEveryActivityMedia(h);
  ActivityRunner run(h);
  h.cx.settings.VisualPromptOn = 1;
  h.cx.settings.VisualPromptInterval = 0;
  h.cx.run.RunIterations = 2;  // so that an activity goes on after its first round
  run.KeepStages();
  for (int i = 0; i < kStepsLookedAt; ++i) run.Step();
  run.Run(SegmentTable()[c.segment - 1].Run);
  ASSERT_FALSE(run.Turns().empty()) << "the activity never waited for a switch";
  // The pictures on the stage when a turn's wait began.
  auto picturesAt = [&](const Turn& t) {
    std::set<std::string> loaded;
    for (std::size_t i = 0; i < t.pictures; ++i) {
      std::string name = std::filesystem::path(h.pictures.loaded[i]).stem().string();
      if (!name.ends_with("_mask")) loaded.insert(name);
    }
    return PicturesOn(t.stage, {loaded.begin(), loaded.end()});
  };
  const Turn& first = run.Turns().front();
  const std::vector<Shown> shown = picturesAt(first);
  const Rect stage{0, 0, c.stage.w, c.stage.h};
  const auto sunk = kSunk.find(c.segment);
  for (const Shown& s : shown) {
    const bool mayBeSunk = sunk != kSunk.end() && sunk->second.contains(s.picture);
    EXPECT_TRUE(s.rect.x >= 0 && s.rect.y >= 0 && s.rect.x + s.rect.w <= stage.w &&
                (s.rect.y + s.rect.h <= stage.h || mayBeSunk))
        << s.picture << " at " << Text(s.rect) << " leaves the stage";
  }
  const auto stacked = kStacked.find(c.segment);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Shown& a = shown[i];
      const Shown& b = shown[j];
      if (!Overlap(a.rect, b.rect)) continue;
      const bool meant = stacked != kStacked.end() &&
                         (stacked->second.contains({a.picture, b.picture}) || stacked->second.contains({b.picture, a.picture}));
      EXPECT_TRUE(meant) << a.picture << " at " << Text(a.rect) << " and " << b.picture << " at " << Text(b.rect) << " overlap";
    }
  }

  const Size left = KeySize(Key::Step), right = KeySize(Key::Select);
  bool flashed = false;
  for (std::size_t turn = 0; turn < run.Turns().size() && turn <= kStepsLookedAt; ++turn) {
    const Turn& t = run.Turns()[turn];
    const std::vector<Shown> there = turn == 0 ? shown : picturesAt(t);
    std::set<std::pair<int, int>> switches;
    for (const Rect& r : t.prompted) {
      if (!((r.w == left.w && r.h == left.h) || (r.w == right.w && r.h == right.h))) continue;
      if (!switches.insert({r.x, r.y}).second) continue;
      flashed = true;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= stage.w && r.y + r.h <= stage.h) << "switch picture at " << Text(r);
      for (const Shown& s : there) {
        EXPECT_FALSE(Overlap(r, s.rect)) << "wait " << turn + 1 << ": the switch picture at " << Text(r) << " covers "
                                         << s.picture << " at " << Text(s.rect);
      }
    }
  }
  EXPECT_TRUE(flashed) << "no switch picture flashed";
  EXPECT_FALSE(shown.empty() && c.segment > 1) << "nothing of the scene is on the stage";
}

std::vector<SetUpCase> Cases() {
  std::vector<SetUpCase> cases;
  for (const Segment& s : SegmentTable())
    for (const StageSize& size : kStages) cases.push_back({s.Number, size});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Segments, ActivitySetUp, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SetUpCase>& info) {
                           return "Segment" + std::to_string(info.param.segment) + "At" +
                                  std::to_string(info.param.stage.w) + "x" + std::to_string(info.param.stage.h);
                         });

}  // namespace
}  // namespace pv::test
