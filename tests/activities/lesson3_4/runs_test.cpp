// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every Lesson 3 and 4 activity played from its start to its end: the record written
// matches the presses made.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/activities.h"
#include "lesson3_4_fixture.h"

namespace pv::test {
namespace {

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;

struct RunCase {
  const char* name;
  ActivityRoutine routine;
  int iterations;
  int stage;
  std::vector<double> random;
  std::vector<Act> script;
  PressCounts expected;
  std::string title;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ActivityRunsToItsEnd : public ::testing::TestWithParam<RunCase> {};

TEST_P(ActivityRunsToItsEnd, RecordMatchesThePresses) {
  const RunCase& c = GetParam();
  ActivityCase a(c.iterations, c.stage);
  a.h.random.values.assign(c.random.begin(), c.random.end());
  ExpectPlayedToItsEnd(a.h, a.run, c.routine, c.script, c.expected, c.title);
}

// Counts: left, right, inappropriate left, inappropriate right.
INSTANTIATE_TEST_SUITE_P(
    Lessons3And4, ActivityRunsToItsEnd,
    ::testing::Values(
        RunCase{"SoccerOnce", RunSoccer, 1, 1, {}, {E, S, E}, {1, 2, 0, 1}, "Lesson 3: Soccer"},
        RunCase{"SoccerTwice", RunSoccer, 2, 1, {}, {S, S, E, S, E}, {3, 2, 1, 0}, "Lesson 3: Soccer"},
        RunCase{"BallHittingBallOnce", RunBallHittingBall, 1, 1, {}, {E, S, E}, {1, 2, 0, 1},
                "Lesson 3: Ball Hitting Ball"},
        RunCase{"BallHittingBallTwice", RunBallHittingBall, 2, 1, {}, {S, S, E, S, E}, {3, 2, 1, 0},
                "Lesson 3: Ball Hitting Ball"},
        RunCase{"BilliardsOnce", RunBilliards, 1, 1, {}, {E, S, E}, {1, 2, 0, 1}, "Lesson 3: Billiards"},
        RunCase{"BilliardsTwice", RunBilliards, 2, 1, {}, {S, S, E, S, E}, {3, 2, 1, 0}, "Lesson 3: Billiards"},
        RunCase{"BowlingOnce", RunBowling, 1, 1, {}, {E, S}, {1, 1, 0, 1}, "Lesson 3: Bowling"},
        RunCase{"BowlingTwice", RunBowling, 2, 1, {}, {S, S, E, S}, {3, 1, 1, 0}, "Lesson 3: Bowling"},
        // The raised alligator: 0.0 gives 1, 0.5 gives 2, 0.9 gives 3. The hammer starts at 2.
        RunCase{"AlligatorStage1Once", RunAlligatorGame, 1, 1, {0.0, 0.5, 0.9, 0.0},
                {E, S, S, S, E, S, E, S, E}, {4, 3, 1, 1}, "Lesson 4: Alligator Game - Stage 1"},
        RunCase{"AlligatorStage2Once", RunAlligatorGame, 1, 2, {0.0, 0.5, 0.9, 0.0},
                {E, S, S, S, S, S, E, S, E, S, E}, {7, 4, 1, 1}, "Lesson 4: Alligator Game - Stage 2"},
        RunCase{"AlligatorStage1Twice", RunAlligatorGame, 2, 1, {0.0, 0.5, 0.9, 0.0, 0.5, 0.9, 0.0},
                {S, S, E, S, E, S, E, S, E, S, E, S, E}, {7, 6, 0, 0}, "Lesson 4: Alligator Game - Stage 1"},
        RunCase{"AlligatorStage2Twice", RunAlligatorGame, 2, 2, {0.0, 0.5, 0.9, 0.0, 0.5, 0.9, 0.0},
                {S, S, E, S, E, S, E, S, E, S, E, S, E}, {7, 6, 0, 0}, "Lesson 4: Alligator Game - Stage 2"},
        // The rocket flies on to place 1 (0.0) or 3 (0.9); the gun starts at 1, the rocket at 2.
        RunCase{"RocketStage1Once", RunHitTheRocket, 1, 1, {0.0}, {E, S, S, E}, {1, 1, 1, 1},
                "Lesson 4: Hit the Rocket - Stage 1"},
        RunCase{"RocketStage2Once", RunHitTheRocket, 1, 2, {0.0}, {E, S, E}, {1, 2, 0, 1},
                "Lesson 4: Hit the Rocket - Stage 2"},
        RunCase{"RocketStage1Twice", RunHitTheRocket, 2, 1, {0.0, 0.9}, {S, E, S, S, E}, {3, 2, 0, 0},
                "Lesson 4: Hit the Rocket - Stage 1"},
        RunCase{"RocketStage2Twice", RunHitTheRocket, 2, 2, {0.0, 0.9}, {S, S, E, S, S, E, S, S, E},
                {6, 3, 1, 1}, "Lesson 4: Hit the Rocket - Stage 2"},
        // The ball starts at place 1, the flipper is at place 4.
        RunCase{"PinballStage1Once", RunPinball, 1, 1, {}, {E, S, S, S, S, E}, {3, 1, 1, 1},
                "Lesson 4: Pinball - Stage 1"},
        RunCase{"PinballStage2Once", RunPinball, 1, 2, {}, {E, S, S, S, E}, {3, 2, 0, 1},
                "Lesson 4: Pinball - Stage 2"},
        RunCase{"PinballStage1Twice", RunPinball, 2, 1, {}, {S, S, S, E, S, S, S, E}, {6, 2, 0, 0},
                "Lesson 4: Pinball - Stage 1"},
        RunCase{"PinballStage2Twice", RunPinball, 2, 2, {}, {S, S, S, S, S, S, S, S, E, S, S, S, E},
                {11, 2, 1, 0}, "Lesson 4: Pinball - Stage 2"}),
    CaseName<RunCase>);

}  // namespace
}  // namespace pv::test
