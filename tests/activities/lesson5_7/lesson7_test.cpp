// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson 7: rings dropped between the pegs, onto a taken peg and onto a free one, the
// order of the rings, and the end of Basketball.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/activity_pins.h"
#include "activities/activities.h"
#include "lesson5_7_fixture.h"

namespace pv::test {
namespace {

// A 1024 x 768 stage with six places: the ring hangs over place 1 at its rest height;
// the first peg stands at place 2, and a ring on it rests with its bottom 70 below its top.
constexpr int kRingAtRestX = 146, kRingAtRestY = 300 + 22;
constexpr int kPlaceTwoX = 293;
constexpr int kOnPegUpperY = 415, kOnPegLowerY = 445;  // upper and lower half of a ring on peg 1

// The red ring's front: only its lower half is drawn, so a ring on a peg shows the peg
// over its upper half and the front over its lower half.
constexpr Pixel kFrontColour = Rgb(250, 20, 20);
void ProvideRedFrontHalf(Harness& h) {
  Surface picture(130, 44, 0), mask(130, 44, 0xFFFFFF);
  picture.FillRect(1, 22, 129, 43, kFrontColour);
  mask.FillRect(1, 22, 129, 43, 0);
  h.pictures.files["aobj_ringtoss_red_cover.jpg"] = picture;
  h.pictures.files["aobj_ringtoss_red_cover_mask.jpg"] = mask;
}

Pixel RingInPlay(const Turn& t) { return t.stage.At(kRingAtRestX, kRingAtRestY); }

TEST(RingToss, SelectBetweenThePegsDropsTheRingOffTheBottomAndTheSameRingComesBack) {
  ActivityCase a(1);
  a.run.KeepStages().Select().Step().Next();
  a.run.Run(RunRingToss);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(PromptAt(a.h, t[0]), "space bar") << "no peg at place 1";
  EXPECT_EQ(Added(t[0].counts, t[1].counts), (PressCounts{0, 1, 0, 1}));
  EXPECT_TRUE(Contains(a.run.SoundsBetween(t[0].audio, t[1].audio), "aobj_ringtoss_fall_long.wav"));
  bool reachedBottom = false;
  for (const Rect& r : a.run.PresentedBetween(t[0].presented, t[1].presented)) {
    if (r.y + r.h >= 768 && r.x < kRingAtRestX && kRingAtRestX < r.x + r.w) reachedBottom = true;
  }
  EXPECT_TRUE(reachedBottom) << "the ring fell to the bottom edge";
  EXPECT_EQ(t[1].stage, t[0].stage) << "the red ring is back over place 1";
  EXPECT_EQ(RingInPlay(t[1]), PictureColour("aobj_ringtoss_red"));
  EXPECT_EQ(t[2].stage.At(kPlaceTwoX, kRingAtRestY), PictureColour("aobj_ringtoss_red")) << "and can be carried on";
}

TEST(RingToss, ARingSlidesOntoAFreePegAndDipsOverATakenOne) {
  ActivityCase a(1);
  ProvideRedFrontHalf(a.h);
  // Red onto peg 1; blue over peg 1 (taken), on to peg 2.
  a.run.KeepStages().Step().Select().Step().Select().Step(2).Select().Next();
  a.run.Run(RunRingToss);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(PromptAt(a.h, t[1]), "enter key") << "over a free peg";
  EXPECT_EQ(t[2].stage.At(kPlaceTwoX, kOnPegUpperY), PictureColour("aobj_ringtoss_base_low"))
      << "the ring's far half is behind the peg";
  EXPECT_EQ(t[2].stage.At(kPlaceTwoX, kOnPegLowerY), kFrontColour) << "its front half in front of it";
  EXPECT_EQ(RingInPlay(t[2]), PictureColour("aobj_ringtoss_blue")) << "the next ring comes";

  EXPECT_EQ(PromptAt(a.h, t[3]), "space bar") << "over a taken peg";
  EXPECT_TRUE(Contains(a.run.SoundsBetween(t[3].audio, t[4].audio), "aobj_ringtoss_wrong.wav"));
  EXPECT_EQ(Added(t[3].counts, t[4].counts), (PressCounts{0, 1, 0, 1}));
  EXPECT_GT(t[4].presented, t[3].presented) << "the ring dipped";
  EXPECT_EQ(t[3].stage, t[4].stage) << "and came back up, still in play";

  EXPECT_TRUE(Contains(a.run.SoundsBetween(t[6].audio, t[7].audio), "aobj_ringtoss_hit.wav"));
  EXPECT_EQ(RingInPlay(t[7]), PictureColour("aobj_ringtoss_purple"));
  EXPECT_EQ(t[7].counts, (PressCounts{4, 3, 0, 1}));
}

TEST(RingToss, EveryRoundBeginsAfreshWithTheRedRing) {
  ActivityCase a(2);
  a.run.KeepStages();
  const auto round = [&a] { a.run.Step().Select().Step(3).Select().Step(5).Select(); };
  round();
  a.run.Step().Select().Next();
  a.run.Run(RunRingToss);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 15u);
  const Pixel inPlay[] = {RingInPlay(t[2]), RingInPlay(t[6]), RingInPlay(t[12]), RingInPlay(t[14])};
  EXPECT_EQ(inPlay[0], PictureColour("aobj_ringtoss_blue"));
  EXPECT_EQ(inPlay[1], PictureColour("aobj_ringtoss_purple"));
  EXPECT_EQ(inPlay[2], PictureColour("aobj_ringtoss_red")) << "the fourth ring in play is red again";
  EXPECT_EQ(inPlay[3], PictureColour("aobj_ringtoss_blue"));
  EXPECT_EQ(t[12].stage, t[0].stage) << "three free pegs again";
  EXPECT_TRUE(Contains(a.run.SoundsBetween(t[11].audio, t[12].audio), "aobj_say_good_job.wav"));
}

TEST(Basketball, SelectAwayFromTheBasketOnlyBouncesTheBall) {
  ActivityCase a(1);
  a.run.KeepStages().Select().Next();
  a.run.Run(RunBasketball);
  const auto& t = a.run.Turns();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(PromptAt(a.h, t[0]), "space bar");
  EXPECT_EQ(Added(t[0].counts, t[1].counts), (PressCounts{0, 1, 0, 1}));
  EXPECT_EQ(a.run.SoundsBetween(t[0].audio, t[1].audio), std::vector<std::string>{"aobj_basketball_bounce.wav"});
  EXPECT_EQ(t[0].stage, t[1].stage);
}

TEST(Basketball, TheBallDropsThroughTheNetBehindTheHoopFront) {
  ActivityCase a(1);
  // The hoop's front: only a band across the net is drawn (rows 178 to 268 of the picture).
  constexpr Pixel kNet = Rgb(240, 240, 250);
  Surface front(220, 300, 0), mask(220, 300, 0xFFFFFF);
  front.FillRect(40, 178, 180, 268, kNet);
  mask.FillRect(40, 178, 180, 268, 0);
  a.h.pictures.files["aobj_basketball_backboard_front.jpg"] = front;
  a.h.pictures.files["aobj_basketball_backboard_front_mask.jpg"] = mask;
  // The basket is at place 3 (centre x 768), the backboard's top at a quarter of the height.
  constexpr int kX = 768, kInNet = 192 + 220, kAboveNet = 192 + 150;
  const Pixel ball = PictureColour("aobj_basketball_ball");
  bool ballAboveNet = false, ballInFrontOfNet = false, netSeen = false;
  a.h.presenter.onPresent = [&](const Rect&) {
    const Surface& stage = a.h.cx.win.PBACK;
    if (stage.AtOr(kX, kAboveNet, 0) == ball) ballAboveNet = true;
    if (stage.AtOr(kX, kInNet, 0) == ball) ballInFrontOfNet = true;
    if (stage.AtOr(kX, kInNet, 0) == kNet) netSeen = true;
  };
  a.run.Step(2).Select();
  a.run.Run(RunBasketball);
  EXPECT_TRUE(a.run.EndedByItself());
  EXPECT_TRUE(ballAboveNet) << "the ball went down through the hoop";
  EXPECT_TRUE(netSeen);
  EXPECT_FALSE(ballInFrontOfNet) << "the net's front hides the ball as it drops";
}

TEST(Basketball, TheFlashingSwitchPicturesLeaveTheFloorBandInSight) {
  // On a 1024 x 768 stage the floor band runs from y 643 to 672, under the backboard (top
  // 192, 300 high) and a gap of 150; three quarters of the height (576) would put a switch
  // picture 104 high over it.
  ActivityCase a(1);
  ProvideBuiltPictures(a.h, {{"aobj_switch_space_bar"}, {"aobj_switch_enter_key"}});
  a.h.cx.settings.VisualPromptOn = 1;
  a.h.cx.settings.VisualPromptInterval = 0;
  const Pixel left = PictureColour("aobj_switch_space_bar"), right = PictureColour("aobj_switch_enter_key");
  bool shown = false, onTheBand = false;
  a.h.presenter.onPresent = [&](const Rect&) {
    const Surface& stage = a.h.cx.win.PBACK;
    for (int y = 0; y < stage.Height(); ++y)
      for (int x = 0; x < stage.Width(); x += 4) {
        const Pixel p = stage.At(x, y);
        if (p != left && p != right) continue;
        shown = true;
        if (y >= 643 && y <= 672) onTheBand = true;
      }
  };
  a.run.Step().Next();
  a.run.Run(RunBasketball);
  EXPECT_TRUE(shown) << "the switch pictures flashed";
  EXPECT_FALSE(onTheBand);
}

TEST(Basketball, ThreeBasketsEndTheActivityTwoSecondsLaterWithoutAReward) {
  ActivityCase a(3);
  for (int i = 0; i < 3; ++i) a.run.Step(2).Select();
  a.run.Run(RunBasketball);
  EXPECT_TRUE(a.run.EndedByItself()) << "acts left: " << a.run.ActsLeft();
  double lastCheer = -1;
  int cheers = 0;
  for (std::size_t i = 0; i < a.h.audio.log.size(); ++i) {
    const std::string& line = a.h.audio.log[i];
    if (line.find("aobj_basketball_cheer.wav") != std::string::npos) {
      ++cheers;
      lastCheer = a.h.audio.times[i];
    }
    EXPECT_EQ(line.find("aobj_say_"), line.find("aobj_say_basketball.wav")) << "no spoken reward: " << line;
  }
  EXPECT_EQ(cheers, 3);
  const double ended = a.h.audio.times.back();  // the stop sound of the end
  EXPECT_GE(ended - lastCheer, 2.0);
  EXPECT_LT(ended - lastCheer, 2.2);
  EXPECT_EQ(ReadNewestRecord(a.h, "student").counts, (PressCounts{6, 3, 0, 0}));
}


class Lesson7AsDescribed : public ::testing::TestWithParam<ActivityPin> {};

TEST_P(Lesson7AsDescribed, PlaysAsDescribed) {
  PinnedRun r(GetParam(), ProvideLesson5To7Media);
  ExpectAsPinned(r, GetParam());
}

constexpr Act S = Act::Step;
constexpr Act E = Act::Select;

// One round of Ring Toss: a ring onto each peg (places 2, 4 and 6), each new ring at place 1;
// before that, when asked, a drop at place 1 (no peg: the ring falls off the bottom) and a
// dip of the second ring over the first peg, which is taken.
std::vector<PinnedAct> RingRound(double lastPause, bool withMisses) {
  std::vector<PinnedAct> acts;
  if (withMisses) acts.push_back({E, {4}});
  for (int peg = 1; peg <= 3; ++peg) {
    for (int step = 0; step < 2 * peg - 1; ++step) {
      acts.push_back({S, {4}});
      if (withMisses && peg == 2 && step == 0) acts.push_back({E, {4}});
    }
    acts.push_back({E, {4}, peg == 3 ? lastPause : 0, peg == 3});
  }
  return acts;
}

// A 1024 x 768 stage, speed 16.
INSTANTIATE_TEST_SUITE_P(
    Segments, Lesson7AsDescribed,
    ::testing::Values(
        // Two rounds, each said its introduction after half a second. D = 4. The pictures
        // centred on the quarter lines, standing on RowQuarter. Three rings on: a reward and a
        // second (and the next round's half second).
        ActivityPin{.segment = 20,
                    .title = "Lesson 7: Ring Toss",
                    .music = "ringtoss.mid",
                    .intro = {"aobj_say_ringtoss.wav", false, 2},
                    .leftSwitch = KeyStandingOn(Key::Step, 256, 192),
                    .rightSwitch = KeyStandingOn(Key::Select, 768, 192),
                    .iterations = 2,
                    .acts = [] {
                      std::vector<PinnedAct> acts = RingRound(1 + 0.5, true);
                      const std::vector<PinnedAct> last = RingRound(1, false);
                      acts.insert(acts.end(), last.begin(), last.end());
                      return acts;
                    }()},
        // D = 8; a bounce away from the basket; through the net at AnimSpeed / 10, the ball
        // spinning on its way back. The pictures centred on the quarter lines, their tops at
        // RowThreeQuarters unless that puts them over the floor band (from y 643): then standing
        // on it. The basket: two seconds and the end, with no reward.
        ActivityPin{.segment = 21,
                    .title = "Lesson 7: Basketball",
                    .music = "basketball.mid",
                    .intro = {"aobj_say_basketball.wav", true, 1},
                    .leftSwitch = KeyCentredAcross(Key::Step, 256, std::min(576, 643 - KeySize(Key::Step).h)),
                    .rightSwitch = KeyCentredAcross(Key::Select, 768, std::min(576, 643 - KeySize(Key::Select).h)),
                    .acts = {{E, {8}},
                             {S, {8}},
                             {S, {8}},
                             {E, {8, 0.1, 8}, 2, false, {"aobj_basketball_ball_spinning", "aobj_basketball_ball"}}}}),
    PinName);
}  // namespace
}  // namespace pv::test
