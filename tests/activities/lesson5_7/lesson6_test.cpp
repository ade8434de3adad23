// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson 6: the real item among "no" signs, "no, try again", the shuffled orders and the
// places the items are carried to.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../common/activity_pins.h"
#include "activities/activities.h"
#include "lesson5_7_fixture.h"

namespace pv::test {
namespace {

struct RowCase {
  const char* name;
  ActivityRoutine routine;
  std::vector<double> shuffle;  // values the activity draws before it places the first item
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RealItemAmongNoSigns : public ::testing::TestWithParam<RowCase> {};

TEST_P(RealItemAmongNoSigns, SelectOnANoSignSaysTryAgainAndNothingMoves) {
  const RowCase& c = GetParam();
  ActivityCase a(1, Join({c.shuffle, PlacesOneStepAhead(3)}));
  a.run.KeepStages().Select().Step().Select().Select().Next();  // a "no" sign, the item, a "no" sign
  a.run.Run(c.routine);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 5u);
  for (std::size_t wrong : {0u, 3u}) {
    EXPECT_EQ(t[wrong].counts.right + 1, t[wrong + 1].counts.right);
    EXPECT_EQ(t[wrong].counts.inappropriateRight + 1, t[wrong + 1].counts.inappropriateRight);
    EXPECT_EQ(t[wrong].stage, t[wrong + 1].stage) << "nothing moves";
    const std::string tryAgain = "wav " + a.h.cx.InMediaFolder("aobj_say_no_try_again.wav") + " once sync";
    const auto begin = a.h.audio.log.begin() + static_cast<std::ptrdiff_t>(t[wrong].audio);
    const auto end = a.h.audio.log.begin() + static_cast<std::ptrdiff_t>(t[wrong + 1].audio);
    EXPECT_NE(std::find(begin, end, tryAgain), end) << "said to its end, from the program folder";
  }
  EXPECT_EQ(CountsOf(a.h.cx), (PressCounts{1, 3, 0, 2}));
}

TEST_P(RealItemAmongNoSigns, TheItemIsNeverUnderThePointerWhenItIsOffered) {
  const RowCase& c = GetParam();
  // After the item at place 2 is taken, the draw first lands on place 2 again (0.5) and
  // must be drawn again (0.9: place 3).
  ActivityCase a(1, Join({c.shuffle, {0.0, 0.5, 0.9}}));
  a.run.Step(3).Step().Select().Step().Next();  // round to the item at 2, take it, step to 3
  a.run.Run(c.routine);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(PromptAt(a.h, t[0]), "space bar") << "the first item is not at place 1";
  const char* const beeps[] = {"aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav", "aobj_scan_bad_beep.wav",
                               "aobj_scan_good_beep.wav"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a.run.SoundsBetween(t[i].audio, t[i + 1].audio), std::vector<std::string>{beeps[i]}) << "Step " << i;
  }
  EXPECT_EQ(PromptAt(a.h, t[4]), "enter key");
  EXPECT_EQ(PromptAt(a.h, t[5]), "space bar") << "the next item is not under the pointer";
  EXPECT_EQ(a.run.SoundsBetween(t[5].audio, t[6].audio), std::vector<std::string>{"aobj_scan_good_beep.wav"});
  EXPECT_EQ(t[6].counts, (PressCounts{5, 1, 0, 0})) << "no Step is inappropriate";
}

INSTANTIATE_TEST_SUITE_P(Lesson6, RealItemAmongNoSigns,
                         ::testing::Values(RowCase{"SettingTheTable", RunSettingTheTable, {}},
                                           RowCase{"Sounds", RunSounds, Shuffle(0.0)},
                                           RowCase{"Pizza", RunPizza, Shuffle(0.0)}),
                         CaseName<RowCase>);

TEST(Sounds, SevenSoundsEndTheActivityWithoutAReward) {
  ActivityCase a(1, Join({Shuffle(0.3), PlacesOneStepAhead(7)}));
  for (int i = 0; i < 7; ++i) a.run.Step().Select();
  a.run.Run(RunSounds);
  EXPECT_TRUE(a.run.EndedByItself()) << "acts left: " << a.run.ActsLeft();
  std::vector<std::string> heard;
  for (const std::string& line : a.h.audio.log) {
    for (const std::string& item : SoundItems()) {
      if (line == "wav " + a.h.cx.InMediaFolder(item + ".wav") + " once sync") heard.push_back(item);
    }
    EXPECT_EQ(line.find("aobj_say_good_job"), std::string::npos) << "no spoken reward";
  }
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_NE(heard, SoundItems()) << "the order is shuffled";
  std::vector<std::string> sorted = heard, expected = SoundItems();
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted, expected) << "each sound once";
}

// The places of the slices in the tin, from its left and top, and their sizes.
struct SlicePlace {
  int left, top, width, height;
};
const SlicePlace kSlices[7] = {{175, 0, 131, 178},   {178, 48, 169, 158}, {179, 168, 166, 161},
                               {91, 165, 151, 173},  {15, 170, 172, 147}, {14, 44, 173, 135},
                               {64, 3, 123, 175}};
constexpr int kTinLeft = 512 - 183;  // centred on the middle slot of three
constexpr int kTinTop = 768 - 350 - 5;

// The slice shown in the row at a turn: the last slice picture loaded before it.
int OfferedSlice(const ActivityRunner& run, const Turn& turn) {
  const std::vector<std::string> loaded = run.PicturesBetween(0, turn.pictures);
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    if (it->rfind("aobj_pizza_slice_", 0) == 0 && it->find("_mask") == std::string::npos) {
      return std::stoi(it->substr(std::string("aobj_pizza_slice_").size()));
    }
  }
  return 0;
}

TEST(Pizza, TwoRoundsOfferTheSlicesInDifferentOrdersEachToItsOwnPlace) {
  ActivityCase a(2, Join({Shuffle(0.0), PlacesOneStepAhead(8), {0.9, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                          PlacesOneStepAhead(8)}));
  a.run.KeepStages();
  for (int i = 0; i < 14; ++i) a.run.Step().Select();
  a.run.Run(RunPizza);
  EXPECT_TRUE(a.run.EndedByItself()) << "acts left: " << a.run.ActsLeft();
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 28u);

  std::vector<int> orders[2];
  std::set<int> seenInPlace;
  for (std::size_t k = 0; k < 14; ++k) {
    const Turn& select = t[2 * k + 1];
    const int slice = OfferedSlice(a.run, select);
    ASSERT_GE(slice, 1);
    orders[k / 7].push_back(slice);
    if (k % 7 == 6) continue;  // after the last slice the next round's stage follows
    const SlicePlace& p = kSlices[slice - 1];
    const Surface& after = t[2 * k + 2].stage;
    EXPECT_EQ(after.At(kTinLeft + p.left + p.width / 2, kTinTop + p.top + p.height / 2),
              PictureColour("aobj_pizza_slice_" + std::to_string(slice)))
        << "slice " << slice;
    seenInPlace.insert(slice);
  }
  EXPECT_NE(orders[0], orders[1]);
  for (std::vector<int> order : orders) {
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  }
  EXPECT_EQ(seenInPlace.size(), 7u) << "every slice was seen in its place in one round or the other";
}

TEST(SettingTheTable, TheSecondRoundPlaysLikeTheFirst) {
  ActivityCase a(2, Join({PlacesOneStepAhead(8), PlacesOneStepAhead(8)}));
  a.run.KeepStages();
  for (int i = 0; i < 8; ++i) a.run.Step().Select();
  a.run.Next();
  a.run.Run(RunSettingTheTable);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 17u);
  EXPECT_EQ(t[14].stage, t[0].stage) << "a new table, the first item at place 2, the pointer at 1";
  EXPECT_EQ(PromptAt(a.h, t[14]), "space bar");
  EXPECT_EQ(t[16].stage, t[2].stage) << "the plate is on the table and nothing of it is left in the row";
}


class Lesson6AsDescribed : public ::testing::TestWithParam<ActivityPin> {};

TEST_P(Lesson6AsDescribed, PlaysAsDescribed) {
  PinnedRun r(GetParam(), ProvideLesson5To7Media);
  ExpectAsPinned(r, GetParam());
}

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;
// Tops 20 below RowTwoThirds, 40 from the side edges.
const Rect kLowLeftSwitch = KeyAt(Key::Step, 40, 512 + 20);
const Rect kLowRightSwitch = KeyAt(Key::Select, 1024 - 40 - KeySize(Key::Select).w, 512 + 20);

// Seven items: a Step onto each (the random values put it one place ahead) and a Select.
std::vector<PinnedAct> SevenItems(double carryDelay, double lastPause, bool reward) {
  std::vector<PinnedAct> acts;
  for (int k = 1; k <= 7; ++k) {
    acts.push_back({S, {}});
    acts.push_back({E, {carryDelay}, k == 7 ? lastPause : 0, k == 7 && reward});
  }
  return acts;
}

std::vector<PinnedAct> Twice(std::vector<PinnedAct> first, const std::vector<PinnedAct>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A 1024 x 768 stage, speed 16; the real item is carried with delay 5.
INSTANTIATE_TEST_SUITE_P(
    Segments, Lesson6AsDescribed,
    ::testing::Values(
        // Two tables. The table (640 x 320) at place 2 of 3, 5 above the bottom edge: left 192,
        // top 443; each item at its offset from there. After the seventh: a reward, half a
        // second, then one more before the next table, one and a half after the last. The space
        // bar stands on the table's left part; beside the table there is no room for it, so it
        // moves up.
        ActivityPin{.segment = 17,
                    .title = "Lesson 6: Setting the Table",
                    .music = "table.mid",
                    .intro = {"aobj_say_table.wav", true, 1},
                    .leftSwitch = MovedAbove(kLowLeftSwitch, 443),
                    .rightSwitch = kLowRightSwitch,
                    .iterations = 2,
                    .random = Join({PlacesOneStepAhead(8), PlacesOneStepAhead(8)}),
                    .acts = Twice(SevenItems(5, 0.5 + 1, true), SevenItems(5, 0.5 + 1.5, true)),
                    .landings = {{"aobj_table_plate", {412, 493, 180, 56}},
                                 {"aobj_table_cup", {562, 383, 80, 100}},
                                 {"aobj_table_hamburger", {413, 443, 150, 96}},
                                 {"aobj_table_ketchup", {312, 343, 60, 160}},
                                 {"aobj_table_mustard", {252, 453, 54, 144}},
                                 {"aobj_table_coke", {632, 378, 60, 160}},
                                 {"aobj_table_potato_chips", {672, 463, 110, 120}}}},
        // No music. Each sound heard: half a second, then the picture slides out upwards with
        // delay 12; after the seventh, one more second and the end, with no reward.
        ActivityPin{.segment = 18,
                    .title = "Lesson 6: Sounds",
                    .intro = {"aobj_say_sounds.wav", false, 1},
                    .leftSwitch = kLowLeftSwitch,
                    .rightSwitch = kLowRightSwitch,
                    .random = Join({Shuffle(0.0), PlacesOneStepAhead(7)}),
                    .acts = {{S, {}}, {E, {12}, 0.5}, {S, {}}, {E, {12}, 0.5}, {S, {}}, {E, {12}, 0.5},
                             {S, {}}, {E, {12}, 0.5}, {S, {}}, {E, {12}, 0.5}, {S, {}}, {E, {12}, 0.5},
                             {S, {}}, {E, {}, 0.5 + 1}}},
        // Two pizzas. The tin (366 x 350) centred, 5 above the bottom edge: left 329, top 413;
        // each slice at its own offset from there, whatever the order. After the seventh: half
        // a second, a reward and one second.
        ActivityPin{.segment = 19,
                    .title = "Level 6: Pizza",
                    .music = "pizza.mid",
                    .intro = {"aobj_say_pizza.wav", false, 1},
                    .leftSwitch = kLowLeftSwitch,
                    .rightSwitch = kLowRightSwitch,
                    .iterations = 2,
                    .random = Join({Shuffle(0.0), PlacesOneStepAhead(8), Shuffle(0.5), PlacesOneStepAhead(8)}),
                    .acts = Twice(SevenItems(5, 0.5 + 1, true), SevenItems(5, 0.5 + 1, true)),
                    .landings = {{"aobj_pizza_slice_1", {504, 413, 131, 178}},
                                 {"aobj_pizza_slice_2", {507, 461, 169, 158}},
                                 {"aobj_pizza_slice_3", {508, 581, 166, 161}},
                                 {"aobj_pizza_slice_4", {420, 578, 151, 173}},
                                 {"aobj_pizza_slice_5", {344, 583, 172, 147}},
                                 {"aobj_pizza_slice_6", {343, 457, 173, 135}},
                                 {"aobj_pizza_slice_7", {393, 416, 123, 175}}}}),
    PinName);
}  // namespace
}  // namespace pv::test
