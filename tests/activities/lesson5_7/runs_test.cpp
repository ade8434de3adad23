// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every Lesson 5, 6 and 7 activity played from its start to its end, once and twice over:
// the record written matches the presses made.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/activities.h"
#include "lesson5_7_fixture.h"

namespace pv::test {
namespace {

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;

struct RunCase {
  const char* name;
  ActivityRoutine routine;
  int iterations;
  std::vector<double> random;
  std::vector<Act> script;
  PressCounts expected;
  std::string title;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class ActivityRunsToItsEnd : public ::testing::TestWithParam<RunCase> {};

TEST_P(ActivityRunsToItsEnd, RecordMatchesThePresses) {
  const RunCase& c = GetParam();
  ActivityCase a(c.iterations, c.random);
  ExpectPlayedToItsEnd(a.h, a.run, c.routine, c.script, c.expected, c.title);
}

// Counts: left, right, inappropriate left, inappropriate right.
INSTANTIATE_TEST_SUITE_P(
    Lessons5To7, ActivityRunsToItsEnd,
    ::testing::Values(
        // A Select before the first Step is not counted; the pusher then fires 1, punches 1
        // again, fires 2 and 3, steps over 1, 2, 3 (all fired) and fires 4.
        RunCase{"ArcadeOnce", RunArcade, 1, {}, {E, S, E, E, S, E, S, E, S, S, S, S, S, E}, {8, 5, 3, 1},
                "Lesson 5: Arcade"},
        RunCase{"ArcadeTwice", RunArcade, 2, {}, {S, E, S, E, S, E, S, E, E, S, E, S, E, S, E}, {7, 8, 0, 0},
                "Lesson 5: Arcade"},
        // Mouth, a Select on it again, round to the mouth (placed), then nose and eyes.
        RunCase{"MakingAFaceOnce", RunMakingAFace, 1, {}, {S, E, E, S, S, S, S, E, S, E}, {6, 4, 0, 1},
                "Lesson 5: Making a Face"},
        RunCase{"MakingAFaceTwice", RunMakingAFace, 2, {}, Repeat({S, E, S, E, S, E}, 2), {6, 6, 0, 0},
                "Lesson 5: Making a Face"},
        RunCase{"ColoredButtonsOnce", RunColoredButtons, 1, {}, Then({E}, Repeat({S, E}, 6)), {6, 6, 0, 0},
                "Lesson 5: Colored Buttons"},
        RunCase{"ColoredButtonsTwice", RunColoredButtons, 2, {}, Repeat({S, E}, 12), {12, 12, 0, 0},
                "Lesson 5: Colored Buttons"},
        // The Step presses that bring the pointer back for the nose and the mouth are not
        // counted; a Select while waiting for them does nothing.
        RunCase{"FaceWithChoicesOnce", RunMakeAFaceWithChoices, 1, {}, {S, E, E, S, S, E, S, S, S, E},
                {4, 3, 0, 0}, "Lesson 5: Make a Face with Choices"},
        RunCase{"FaceWithChoicesTwice", RunMakeAFaceWithChoices, 2, {}, Repeat({S, E, S, E, S, E}, 2),
                {2, 6, 0, 0}, "Lesson 5: Make a Face with Choices"},
        // A Select on the "no" sign under the pointer first, then one Step to each item.
        RunCase{"SettingTheTableOnce", RunSettingTheTable, 1, PlacesOneStepAhead(8), Then({E}, Repeat({S, E}, 7)),
                {7, 8, 0, 1}, "Lesson 6: Setting the Table"},
        RunCase{"SettingTheTableTwice", RunSettingTheTable, 2, Join({PlacesOneStepAhead(8), PlacesOneStepAhead(8)}),
                Repeat({S, E}, 14), {14, 14, 0, 0}, "Lesson 6: Setting the Table"},
        RunCase{"SoundsOnce", RunSounds, 1, Join({Shuffle(0.0), PlacesOneStepAhead(7)}),
                Then({E}, Repeat({S, E}, 7)), {7, 8, 0, 1}, "Lesson 6: Sounds"},
        RunCase{"SoundsTwice", RunSounds, 2, Join({Shuffle(0.0), PlacesOneStepAhead(14)}), Repeat({S, E}, 14),
                {14, 14, 0, 0}, "Lesson 6: Sounds"},
        RunCase{"PizzaOnce", RunPizza, 1, Join({Shuffle(0.0), PlacesOneStepAhead(8)}), Then({E}, Repeat({S, E}, 7)),
                {7, 8, 0, 1}, "Level 6: Pizza"},
        RunCase{"PizzaTwice", RunPizza, 2,
                Join({Shuffle(0.0), PlacesOneStepAhead(8), Shuffle(0.5), PlacesOneStepAhead(8)}), Repeat({S, E}, 14),
                {14, 14, 0, 0}, "Level 6: Pizza"},
        // A drop between the pegs, a landing on peg 1, a dip over it with the next ring, then
        // pegs 2 and 3.
        RunCase{"RingTossOnce", RunRingToss, 1, {}, {E, S, E, S, E, S, S, E, S, S, S, S, S, E}, {9, 5, 0, 2},
                "Lesson 7: Ring Toss"},
        RunCase{"RingTossTwice", RunRingToss, 2, {}, Repeat({S, E, S, S, S, E, S, S, S, S, S, E}, 2), {18, 6, 0, 0},
                "Lesson 7: Ring Toss"},
        RunCase{"BasketballOnce", RunBasketball, 1, {}, {E, S, S, E}, {2, 2, 0, 1}, "Lesson 7: Basketball"},
        RunCase{"BasketballTwice", RunBasketball, 2, {}, Repeat({S, S, E}, 2), {4, 2, 0, 0},
                "Lesson 7: Basketball"}),
    CaseName<RunCase>);

}  // namespace
}  // namespace pv::test
