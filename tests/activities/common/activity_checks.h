// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that the tests of the Lesson 3 to 7 activities share.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// Names a parameterised case by its `name` field.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.name);
}

// What the presses between two turns added to the counts.
inline PressCounts Added(const PressCounts& before, const PressCounts& after) {
  return {static_cast<std::int16_t>(after.left - before.left), static_cast<std::int16_t>(after.right - before.right),
          static_cast<std::int16_t>(after.inappropriateLeft - before.inappropriateLeft),
          static_cast<std::int16_t>(after.inappropriateRight - before.inappropriateRight)};
}

// Plays `before`, then `act` with the stages kept, then "Next". Returns the turn at which
// `act` was made: Turns()[i] is the state before it, After(i) the state after it.
inline std::size_t PlayThrough(ActivityRunner& run, ActivityRoutine routine, const std::vector<Act>& before, Act act) {
  for (Act a : before) run.Script({a});
  run.Script({act}).Next().KeepStages();
  run.Run(routine);
  return before.size();
}

// Plays `script`, one act per turn, and checks how the activity ended: by itself, with
// `expected` counted and written as one record titled `title`, no message shown, "Next"
// cleared and the stage left black.
inline void ExpectPlayedToItsEnd(Harness& h, ActivityRunner& run, ActivityRoutine routine,
                                 const std::vector<Act>& script, const PressCounts& expected,
                                 const std::string& title) {
  for (Act act : script) run.Script({act});
  run.Run(routine);

  EXPECT_TRUE(run.EndedByItself()) << "acts left: " << run.ActsLeft();
  EXPECT_EQ(CountsOf(h.cx), expected);
  const StatisticsRecord record = ReadNewestRecord(h, "student");
  EXPECT_EQ(record.records, 1);
  EXPECT_EQ(record.title, title);
  EXPECT_EQ(record.counts, expected);
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
  EXPECT_EQ(h.cx.run.NextRequested, 0);
  const Surface& stage = h.cx.win.PBACK;
  EXPECT_EQ(stage, Surface(stage.Width(), stage.Height(), 0)) << "the stage is left black";
}

}  // namespace pv::test
