// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lessons' descriptions state about an activity, written as one row of a table,
// and the check that plays the activity paced (a speed of its own, the switch pictures
// flashing) and compares what it did with the row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/segment_table.h"
#include "key_pictures.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// One act of the script and what the action it sets off does.
struct PinnedAct {
  Act act = Act::Step;
  // The delay factor (times the student's speed) of each move, in order; moves one after
  // another with the same factor count as one, and moves without delay are left out.
  std::vector<double> delays;
  double pause = 0;     // seconds of clock waits, besides the sounds played to their end
  bool reward = false;  // a spoken reward, said to its end
  // Pictures it loads onto the stage, in this order (others may come between).
  std::vector<std::string> shows = {};
};

struct Introduction {
  std::string file;  // empty: none
  bool waitedFor = false;
  int times = 0;  // in the whole run
};

// Where a placed item's picture stands when it has landed, border included.
struct Landing {
  std::string picture;
  Rect rect;
};

struct ActivityPin {
  int segment = 0;
  std::string title = {};  // recorded in the statistics; empty: no record
  std::string music = {};  // the MIDI piece; empty: none
  Introduction intro = {};
  // Where the keyboard pictures flash (key_pictures.h); empty: never.
  Rect leftSwitch = {}, rightSwitch = {};
  int iterations = 1;
  int stage = 1;
  std::vector<double> random = {};
  std::vector<PinnedAct> acts;  // the script: it plays the activity to its own end
  std::vector<Landing> landings = {};
};

inline void PrintTo(const ActivityPin& pin, std::ostream* os) { *os << "segment " << pin.segment; }

inline std::string PinName(const ::testing::TestParamInfo<ActivityPin>& info) {
  return "Segment" + std::to_string(info.param.segment);
}

// The segment of a pin played paced, on a harness with the media given.
struct PinnedRun {
  PinnedRun(const ActivityPin& pin, void (*provideMedia)(Harness&)) {
    provideMedia(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(pin.iterations);
    h.cx.selection.Lesson4Stage = static_cast<std::int16_t>(pin.stage);
    h.random.values.assign(pin.random.begin(), pin.random.end());
    for (const PinnedAct& a : pin.acts) run.Script({a.act});
    run.Paced().KeepStages();
    run.Run(SegmentTable()[pin.segment - 1].Run);
  }
  Harness h;
  ActivityRunner run{h};
};

namespace pin_detail {

inline std::vector<double> MoveFactors(const std::vector<double>& counts) {
  std::vector<double> factors;
  for (double count : counts) {
    const double f = std::round(count / ActivityRunner::kPacedSpeed * 1000) / 1000;
    if (f != 0 && (factors.empty() || factors.back() != f)) factors.push_back(f);
  }
  return factors;
}

inline std::string Bare(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The files of the WAV lines of the audio log with this name, with " sync" or " async".
inline std::vector<std::string> Plays(const Harness& h, const std::string& name) {
  std::vector<std::string> plays;
  for (const std::string& line : h.audio.log) {
    const std::optional<std::string> path = WavPathOf(line);
    if (path && Bare(*path) == name) plays.push_back(line.substr(line.rfind(' ') + 1));
  }
  return plays;
}

inline bool ShownInOrder(const std::vector<std::string>& loaded, const std::vector<std::string>& wanted) {
  std::size_t next = 0;
  for (const std::string& file : loaded) {
    if (next < wanted.size() && file == wanted[next] + ".jpg") ++next;
  }
  return next == wanted.size();
}

}  // namespace pin_detail

inline void ExpectAsPinned(const PinnedRun& r, const ActivityPin& pin) {
  using namespace pin_detail;
  const Harness& h = r.h;
  const ActivityRunner& run = r.run;
  ASSERT_TRUE(run.EndedByItself()) << "acts left: " << run.ActsLeft();
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});

  const StatisticsRecord record = ReadNewestRecord(h, "student");
  if (pin.title.empty()) {
    EXPECT_EQ(record.records, 0);
  } else {
    EXPECT_EQ(record.title, pin.title);
  }

  std::vector<std::string> music;
  for (const std::string& line : h.audio.log) {
    if (line.rfind("midi open ", 0) == 0) music.push_back(Bare(line.substr(10, line.rfind(' ') - 10)));
  }
  if (pin.music.empty()) {
    EXPECT_EQ(music, std::vector<std::string>{});
  } else {
    ASSERT_FALSE(music.empty()) << "no music";
    for (const std::string& m : music) EXPECT_EQ(m, pin.music);
  }

  const std::vector<std::string> intro = Plays(h, pin.intro.file);
  if (!pin.intro.file.empty()) {
    EXPECT_EQ(intro, std::vector<std::string>(pin.intro.times, pin.intro.waitedFor ? "sync" : "async"))
        << pin.intro.file;
    const std::vector<std::string> beforeFirstPress = run.SoundsBetween(0, run.Turns().front().audio);
    EXPECT_NE(std::find(beforeFirstPress.begin(), beforeFirstPress.end(), pin.intro.file), beforeFirstPress.end())
        << "the introduction is said before the first press";
  }

  const std::vector<Turn>& turns = run.Turns();
  ASSERT_EQ(turns.size(), pin.acts.size());
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const PinnedAct& want = pin.acts[i];
    const Action& got = turns[i].action;
    SCOPED_TRACE("act " + std::to_string(i + 1));
    EXPECT_EQ(MoveFactors(got.delays), want.delays);
    EXPECT_NEAR(got.pause, want.pause, 0.02);
    EXPECT_EQ(got.rewarded, want.reward);
    if (!want.shows.empty()) {
      EXPECT_TRUE(ShownInOrder(run.PicturesBetween(turns[i].pictures, run.After(i).pictures), want.shows))
          << "the pictures the action shows";
    }
  }

  int lefts = 0, rights = 0;
  const Size left = KeySize(Key::Step), right = KeySize(Key::Select);
  for (const Turn& t : turns) {
    for (const Rect& shown : t.prompted) {
      if (shown.w == left.w && shown.h == left.h) {
        EXPECT_EQ(shown, pin.leftSwitch) << "left switch picture";
        ++lefts;
      }
      if (shown.w == right.w && shown.h == right.h) {
        EXPECT_EQ(shown, pin.rightSwitch) << "right switch picture";
        ++rights;
      }
    }
  }
  EXPECT_EQ(lefts > 0, !pin.leftSwitch.Empty()) << "the left switch picture flashed";
  EXPECT_EQ(rights > 0, !pin.rightSwitch.Empty()) << "the right switch picture flashed";

  for (const Landing& landing : pin.landings) {
    std::vector<Rect> seen;
    for (const Turn& t : turns) seen.push_back(WherePictureIs(t.action.landed, landing.picture));
    EXPECT_NE(std::find(seen.begin(), seen.end(), landing.rect), seen.end())
        << landing.picture << " never stood at its place";
  }
}

}  // namespace pv::test
