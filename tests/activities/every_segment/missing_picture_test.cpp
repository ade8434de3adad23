// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the activity's own scenery that cannot be read: the teacher is told its
// name once, and the activity ends before its first turn, so nothing is counted or written.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/activity_checks.h"
#include "../common/activity_media.h"
#include "activities/segment_table.h"

namespace pv::test {
namespace {

struct MissingCase {
  int segment;
  const char* file;  // picture or mask, as the activity names it
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.segment << " " << c.file; }

class MissingPicture : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingPicture, IsNamedOnceAndEndsTheActivityBeforeItsFirstTurn) {
  const MissingCase& c = GetParam();
  Harness h;
  ActivityRunner run(h);
  ProvideEveryActivityMedia(h);
  for (const std::string& path : {std::string(c.file), h.cx.InMediaFolder(c.file)}) h.pictures.files.erase(path);
  run.Step().Select().Step().Select();
  run.Run(SegmentTable()[c.segment - 1].Run);

  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].find(c.file), std::string::npos) << h.dialogs.messages[0];
  EXPECT_TRUE(run.Turns().empty()) << "no turn is played";
  EXPECT_EQ(CountsOf(h.cx), PressCounts{});
  EXPECT_EQ(ReadNewestRecord(h, "student").records, 0);
  EXPECT_EQ(h.cx.run.NextRequested, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EverySegment, MissingPicture,
    ::testing::Values(MissingCase{1, "aobj_switch_space_bar.jpg"}, MissingCase{2, "aobj_car_down_mask.jpg"},
                      MissingCase{3, "aobj_checkers_purple.jpg"}, MissingCase{4, "aobj_pinwheel_1.jpg"},
                      MissingCase{5, "aobj_bulb_off.jpg"}, MissingCase{6, "aobj_soccer_ball_mask.jpg"},
                      MissingCase{7, "aobj_billiard_right_cue.jpg"}, MissingCase{8, "aobj_pool_ball.jpg"},
                      MissingCase{9, "aobj_bowling_ball_return.jpg"}, MissingCase{10, "aobj_gator_blue_closed.jpg"},
                      MissingCase{11, "aobj_invaders_rocket.jpg"}, MissingCase{12, "aobj_pinball_pipe_mask.jpg"},
                      MissingCase{13, "aobj_popper_pusher.jpg"}, MissingCase{14, "aobj_face.jpg"},
                      MissingCase{15, "aobj_covers.jpg"}, MissingCase{16, "aobj_cartoon_face.jpg"},
                      MissingCase{17, "aobj_table.jpg"}, MissingCase{18, "aobj_red_no_sign.jpg"},
                      MissingCase{19, "aobj_pizza_tin.jpg"}, MissingCase{20, "aobj_ringtoss_green_cover_mask.jpg"},
                      MissingCase{21, "aobj_basketball_ball.jpg"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return "Segment" + std::to_string(info.param.segment); });

// A frame of the pinwheel cannot be read when it turns: the press is counted and written,
// the teacher is told once, and the run goes on without segment 4.
TEST(MissingPictureInAnEffect, TakesTheActivityOutOfTheRun) {
  Harness h;
  ActivityRunner run(h);
  ProvideEveryActivityMedia(h);
  for (const std::string& path : {std::string("aobj_pinwheel_7.jpg"), h.cx.InMediaFolder("aobj_pinwheel_7.jpg")})
    h.pictures.files.erase(path);
  for (int s : {4, 6}) h.cx.run.SegmentSelected[s] = 1;
  h.cx.run.RunIterations = 1;
  run.Select().Step().Select();  // the pinwheel turns; Soccer to its end; then "Activities"
  run.RunActivities(SegmentTable());

  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{"Cannot open picture file aobj_pinwheel_7.jpg"});
  const std::vector<std::string> loaded = run.PicturesBetween(0, h.pictures.loaded.size());
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "aobj_pinwheel_1.jpg"), 1) << "segment 4 set up once";
  EXPECT_EQ(h.cx.run.SegmentSelected[4], 0);
  EXPECT_EQ(h.cx.run.SegmentSelected[6], 1);
  const StatisticsRecord record = ReadNewestRecord(h, "student");
  EXPECT_EQ(record.records, 2) << "segment 4's press, then Soccer";
  EXPECT_EQ(record.title, "Lesson 3: Soccer");
}

}  // namespace
}  // namespace pv::test
