// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A press of either switch made while an action runs is dropped: it is neither acted on nor
// counted. Every segment played once as scripted and once with both switches pressed during
// every action must count, record and wait the same. The students here have coloured switch
// pictures, whose press sounds are not keyboard prompts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/activity_checks.h"
#include "../common/activity_media.h"
#include "../common/activity_scripts.h"
#include "activities/segment_table.h"

namespace pv::test {
namespace {

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;

struct SegmentPlay {
  int segment;
  int iterations;
  std::vector<double> random;
  std::vector<Act> script;  // plays the activity to its own end
};

void PrintTo(const SegmentPlay& c, std::ostream* os) { *os << "segment " << c.segment; }

struct Played {
  bool endedByItself = false;
  std::size_t turns = 0;
  PressCounts counts;
  StatisticsRecord record;
  std::size_t messages = 0;
};

Played Play(const SegmentPlay& c, bool pressDuringActions) {
  Harness h;
  ActivityRunner run(h);
  ProvideEveryActivityMedia(h);
  ProvideBuiltPictures(h, {{"aobj_switch_red"}, {"aobj_switch_purple"}});
  ProvidePictures(h, {{"aobj_switch", 80, 90}});
  ProvideSounds(h, {"aobj_switch_press_red.wav", "aobj_switch_press_purple.wav"});
  h.cx.settings.LeftSwitchImage = 2;
  h.cx.settings.RightSwitchImage = 5;
  h.cx.run.RunIterations = static_cast<std::int16_t>(c.iterations);
  h.cx.selection.Lesson4Stage = 2;
  h.random.values.assign(c.random.begin(), c.random.end());
  run.Script(c.script);
  if (pressDuringActions) run.PressDuringActions();
  run.Run(SegmentTable()[c.segment - 1].Run);
  return {run.EndedByItself(), run.Turns().size(), CountsOf(h.cx), ReadNewestRecord(h, "student"),
          h.dialogs.messages.size()};
}

class PressesDuringActions : public ::testing::TestWithParam<SegmentPlay> {};

TEST_P(PressesDuringActions, AreDroppedAndTheActivityPlaysAsWithoutThem) {
  const SegmentPlay& c = GetParam();
  const Played plain = Play(c, false);
  ASSERT_TRUE(plain.endedByItself) << "the script plays the activity to its end";
  EXPECT_EQ(plain.messages, 0u);
  const Played pressed = Play(c, true);
  EXPECT_TRUE(pressed.endedByItself);
  EXPECT_EQ(pressed.turns, plain.turns) << "no press made during an action ended a wait";
  EXPECT_EQ(pressed.counts, plain.counts);
  EXPECT_EQ(pressed.record.counts, plain.record.counts);
  EXPECT_EQ(pressed.record.records, plain.record.records);
}

INSTANTIATE_TEST_SUITE_P(
    EverySegment, PressesDuringActions,
    ::testing::Values(
        SegmentPlay{1, 1, {5.5 / 6}, {S, E, S}},  // from animation 6: the second Step ends it
        SegmentPlay{2, 1, {}, {S, E}}, SegmentPlay{3, 1, {}, {S, E}}, SegmentPlay{4, 1, {}, {E, S}},
        SegmentPlay{5, 1, {}, {S, E}}, SegmentPlay{6, 1, {}, {E, S, E}}, SegmentPlay{7, 1, {}, {E, S, E}},
        SegmentPlay{8, 1, {}, {E, S, E}}, SegmentPlay{9, 1, {}, {E, S}},
        // Stage 2. The raised alligator: 0.0 gives 1, 0.5 gives 2, 0.9 gives 3; the hammer starts at 2.
        SegmentPlay{10, 1, {0.0, 0.5, 0.9, 0.0}, {E, S, S, S, S, S, E, S, E, S, E}},
        SegmentPlay{11, 1, {0.0}, {E, S, E}}, SegmentPlay{12, 1, {}, {E, S, S, S, E}},
        SegmentPlay{13, 1, {}, {E, S, E, E, S, E, S, E, S, S, S, S, S, E}},
        SegmentPlay{14, 2, {}, Repeat({S, E, S, E, S, E}, 2)}, SegmentPlay{15, 2, {}, Repeat({S, E}, 12)},
        SegmentPlay{16, 2, {}, Repeat({S, E, S, E, S, E}, 2)},
        SegmentPlay{17, 2, Join({PlacesOneStepAhead(8), PlacesOneStepAhead(8)}), Repeat({S, E}, 14)},
        SegmentPlay{18, 1, Join({Shuffle(0.0), PlacesOneStepAhead(7)}), Then({E}, Repeat({S, E}, 7))},
        SegmentPlay{19, 2, Join({Shuffle(0.0), PlacesOneStepAhead(8), Shuffle(0.5), PlacesOneStepAhead(8)}),
                    Repeat({S, E}, 14)},
        SegmentPlay{20, 1, {}, {E, S, E, S, E, S, S, E, S, S, S, S, S, E}},
        SegmentPlay{21, 2, {}, Repeat({S, S, E}, 2)}),
    [](const ::testing::TestParamInfo<SegmentPlay>& info) { return "Segment" + std::to_string(info.param.segment); });

}  // namespace
}  // namespace pv::test
