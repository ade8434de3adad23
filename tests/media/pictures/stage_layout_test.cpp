// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each activity's set-up laid out on the smallest stage, 1024 x 768, from the real picture
// sizes and the placements the activities use: nothing leaves the stage, overlapping
// sprites stay within the 700 x 550 scratch surface, and the pieces that must fit together
// (slices in the tin, things on the table, features on the face, buttons on the board,
// rings on pegs, the ball through the hoop) do. Every picture stands out from the stage
// where it stands, for a student with low vision.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "picture_set.h"

namespace pv::test {
namespace {

constexpr int W = 1024, H = 768;
constexpr int kScratchW = 700, kScratchH = 550;

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even
const int RowThird = Round(H / 3.0), RowTwoThirds = Round(H / 3.0 * 2), RowHalf = Round(H / 2.0),
          RowQuarter = Round(H / 4.0), RowThreeQuarters = Round(H / 4.0 * 3),
          ColHalf = Round(W / 2.0), ColQuarter = Round(W / 4.0), ColThreeQuarters = Round(W / 4.0 * 3);

struct Box {
  std::string what;
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
  int Half(int v) const { return Round(v / 2.0); }
};

Box Pic(const std::string& name, int x = 0, int y = 0) {
  const Size s = PictureSize(name);
  return {name, x, y, s.w, s.h};
}
// Centred on slot k of n across the stage, at the given top.
Box AtSlot(const std::string& name, int k, int n, int top) {
  Box b = Pic(name);
  b.x = Round(double(W) / (n + 1) * k - Round(b.w / 2.0));
  b.y = top;
  return b;
}
Box CentredOn(const std::string& name, int cx, int cy) {
  Box b = Pic(name);
  b.x = cx - Round(b.w / 2.0);
  b.y = cy - Round(b.h / 2.0);
  return b;
}
Box Moved(Box b, int x, int y) {
  b.x = x;
  b.y = y;
  return b;
}

void ExpectOnStage(const Box& b) {
  EXPECT_GE(b.x, 0) << b.what;
  EXPECT_GE(b.y, 0) << b.what;
  EXPECT_LE(b.Right(), W) << b.what;
  EXPECT_LE(b.Bottom(), H) << b.what;
}
void ExpectInside(const Box& inner, const Box& outer) {
  EXPECT_GE(inner.x, outer.x) << inner.what << " in " << outer.what;
  EXPECT_GE(inner.y, outer.y) << inner.what << " in " << outer.what;
  EXPECT_LE(inner.Right(), outer.Right()) << inner.what << " in " << outer.what;
  EXPECT_LE(inner.Bottom(), outer.Bottom()) << inner.what << " in " << outer.what;
}
void ExpectApart(const Box& a, const Box& b) {
  const bool apart = a.Right() <= b.x || b.Right() <= a.x || a.Bottom() <= b.y || b.Bottom() <= a.y;
  EXPECT_TRUE(apart) << a.what << " overlaps " << b.what;
}
// The redraw rectangle of a pair or trio, grown as the composite redraw grows it.
void ExpectComposable(const std::vector<Box>& group) {
  int x0 = W, y0 = H, x1 = -W, y1 = -H;
  for (const auto& b : group) {
    x0 = std::min(x0, b.x);
    y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.Right());
    y1 = std::max(y1, b.Bottom());
  }
  EXPECT_LE(x1 - x0 + 3, kScratchW) << group.front().what;
  EXPECT_LE(y1 - y0 + 3, kScratchH) << group.front().what;
}

// A switch picture placed partly off the stage is drawn moved in as little as needed.
Box KeptInside(Box b) {
  b.x = std::max(0, std::min(b.x, W - b.w));
  b.y = std::max(0, std::min(b.y, H - b.h));
  return b;
}

// The two switch pictures centred on points, for every switch choice a student may have.
void ExpectSwitchesCentredOn(int lx, int ly, int rx, int ry) {
  for (const char* left : {"aobj_switch_red", "aobj_switch_space_bar"}) ExpectOnStage(CentredOn(left, lx, ly));
  for (const char* right : {"aobj_switch_red", "aobj_switch_enter_key"}) ExpectOnStage(CentredOn(right, rx, ry));
}
void ExpectSwitchesAt(const std::function<Box(const std::string&)>& left,
                      const std::function<Box(const std::string&)>& right) {
  for (const char* name : {"aobj_switch_red", "aobj_switch_space_bar"}) ExpectOnStage(KeptInside(left(name)));
  for (const char* name : {"aobj_switch_red", "aobj_switch_enter_key"}) ExpectOnStage(KeptInside(right(name)));
}

struct Layout {
  const char* activity;
  std::function<void()> check;
};

const Layout kLayouts[] = {
    {"Growing circle, car moving", [] {
       const Box top = AtSlot("aobj_car_tunnel", 3, 3, 0);
       const Box bottom = AtSlot("aobj_car_tunnel", 3, 3, H - top.h);
       Box car = AtSlot("aobj_car_up", 3, 3, 0);
       car.y = RowHalf - car.Half(car.h);
       for (const Box& b : {top, bottom, car}) {
         ExpectOnStage(b);
         EXPECT_GT(b.x, ColHalf + 2) << b.what << " stays in the right half";
       }
       EXPECT_LT(top.Bottom() + 1 + car.h, bottom.y) << "room for the car between the tunnels";
       ExpectSwitchesCentredOn(ColQuarter, RowQuarter, ColThreeQuarters, RowQuarter);
     }},
    {"Ball falling, dog barking", [] {
       const Box catcher = AtSlot("aobj_checker_catcher", 1, 3, H - Pic("aobj_checker_catcher").h);
       Box dog = AtSlot("aobj_dog_head", 3, 3, 0);
       dog.y = RowHalf - dog.Half(dog.h);
       ExpectOnStage(catcher);
       ExpectOnStage(dog);
       EXPECT_LT(catcher.Right(), ColHalf - 2);
       EXPECT_GT(dog.x, ColHalf + 2);
       for (const char* piece : {"aobj_checkers_blue", "aobj_checkers_red"}) {
         const Box resting = AtSlot(piece, 1, 3, catcher.y - Pic(piece).h);
         ExpectOnStage(resting);
         EXPECT_LE(resting.w, catcher.w) << "the piece drops into the catcher";
       }
     }},
    {"Projectile launched, pinwheel turning", [] {
       const Box launcher = AtSlot("aobj_launcher", 1, 3, H - Pic("aobj_launcher").h - 20);
       const Box projectile = AtSlot("aobj_projectile", 1, 3, launcher.y);
       Box pinwheel = AtSlot("aobj_pinwheel_1", 3, 3, 0);
       pinwheel.y = RowHalf - pinwheel.Half(pinwheel.h);
       for (const Box& b : {launcher, projectile, pinwheel}) ExpectOnStage(b);
       EXPECT_LT(launcher.Right(), ColHalf - 2);
       EXPECT_GT(pinwheel.x, ColHalf + 2);
     }},
    {"Checkers knocking, light bulb", [] {
       const Box blue = AtSlot("aobj_knocker_blue", 1, 3, 20);
       const Box red = AtSlot("aobj_knocker_red", 1, 3, H - Pic("aobj_knocker_red").h - 20);
       Box bulb = AtSlot("aobj_bulb_on", 3, 3, 0);
       bulb.y = RowHalf - bulb.Half(bulb.h);
       for (const Box& b : {blue, red, bulb}) ExpectOnStage(b);
       EXPECT_LT(blue.Bottom(), red.y) << "the knockers start apart";
       EXPECT_LT(blue.Right(), ColHalf - 2);
       EXPECT_EQ(Pic("aobj_bulb_on").w, Pic("aobj_bulb_off").w);
       EXPECT_EQ(Pic("aobj_bulb_on").h, Pic("aobj_bulb_off").h);
     }},
    {"Soccer", [] {
       const Box left = AtSlot("aobj_boy_left_side_kick_1", 1, 5, RowHalf);
       const Box right = AtSlot("aobj_boy_right_side_kick_1", 5, 5, RowHalf);
       const Box ball = Pic("aobj_soccer_ball", left.Right(), RowHalf + right.h - Pic("aobj_soccer_ball").h);
       const Box bell = AtSlot("aobj_soccer_bell", 3, 5, RowThird);
       for (const Box& b : {left, right, ball, bell}) ExpectOnStage(b);
       EXPECT_LT(ball.Right(), bell.x) << "the ball starts clear of the bell";
       EXPECT_LT(bell.Bottom(), ball.y) << "the ball rolls up to the bell's bottom";
       ExpectSwitchesCentredOn(ColQuarter, RowQuarter, ColThreeQuarters, RowQuarter);
       EXPECT_EQ(Pic("aobj_soccer_ball").w, Pic("aobj_soccer_ball_roll").w);
     }},
    {"Ball hitting ball", [] {
       auto mid = [](const std::string& n, int x) { const Box b = Pic(n); return Moved(b, x, RowHalf - b.Half(b.h)); };
       const Box cue_l = mid("aobj_billiard_left_cue", 0);
       const Box ball_l = mid("aobj_billiard_left_ball", cue_l.w + 1);
       const Box ball_r = mid("aobj_billiard_right_ball", ColHalf);
       const Box cue_r = mid("aobj_billiard_right_cue", W - Pic("aobj_billiard_right_cue").w);
       for (const Box& b : {cue_l, ball_l, ball_r, cue_r}) ExpectOnStage(b);
       EXPECT_LT(ball_l.Right(), ball_r.x);
       EXPECT_LT(ball_r.Right(), cue_r.x);
       ExpectSwitchesAt([](const std::string& n) { const Box b = Pic(n); return Moved(b, 10, RowQuarter - b.Half(b.h)); },
                        [](const std::string& n) { const Box b = Pic(n); return Moved(b, W - 10 - b.w, RowQuarter - b.Half(b.h)); });
     }},
    {"Billiards", [] {
       const Box pocket = Moved(Pic("aobj_pool_pocket"), 0, RowHalf - Pic("aobj_pool_pocket").Half(Pic("aobj_pool_pocket").h));
       const Box cue = Moved(Pic("aobj_pool_cue"), W - Pic("aobj_pool_cue").w, RowHalf - Pic("aobj_pool_cue").Half(Pic("aobj_pool_cue").h));
       const Box ball = Pic("aobj_pool_ball", ColQuarter, H - Pic("aobj_pool_ball").h);
       for (const Box& b : {pocket, cue, ball}) ExpectOnStage(b);
       // The left switch stands beside the ball with its top level with the ball's.
       ExpectSwitchesAt([&](const std::string& n) { return Pic(n, ball.Right() + 15, ball.y); },
                        [&](const std::string& n) { return Pic(n, cue.x, cue.y - 20 - Pic(n).h); });
     }},
    {"Bowling", [] {
       const Box ball = Pic("aobj_bowling_ball");
       const Box pins_size = Pic("aobj_bowling_pins_1");
       const Box setter = Pic("aobj_bowling_setter", W - Pic("aobj_bowling_setter").w,
                              RowTwoThirds - pins_size.h - Pic("aobj_bowling_setter").h);
       const Box ret = Pic("aobj_bowling_ball_return", 0, RowTwoThirds - ball.h);
       const Box pins = Pic("aobj_bowling_pins_1", W - pins_size.w, setter.Bottom() + 70);
       const Box sweeper = Pic("aobj_bowling_pusher", setter.x + 5, setter.Bottom());
       for (const Box& b : {setter, ret, pins, sweeper}) ExpectOnStage(b);
       EXPECT_EQ(pins.Bottom(), ret.Bottom()) << "pins stand on the lane that runs under the ball return";
       EXPECT_EQ(sweeper.Bottom(), ret.Bottom()) << "the sweeper reaches down to the lane";
       EXPECT_LE(sweeper.Right(), pins.x - ball.w) << "the sweeper comes down behind the ball at the pins";
       const Box rolling = Pic("aobj_bowling_ball", ret.Right(), ret.Bottom() - ball.h);
       ExpectOnStage(rolling);
       ExpectSwitchesAt([&](const std::string& n) { return Pic(n, rolling.x, rolling.Bottom() + 30); },
                        [&](const std::string& n) { return Pic(n, W - 10 - Pic(n).w, ret.y - 30 - Pic(n).h); });
     }},
    {"Alligator game", [] {
       for (int k = 1; k <= 3; ++k) {
         const Box gator = AtSlot("aobj_gator_green_open", k, 3, H - Pic("aobj_gator_green_open").h);
         ExpectOnStage(gator);
         const Box hammer = AtSlot("aobj_bigpeg_hammer", k, 3, gator.y - Pic("aobj_bigpeg_hammer").h - 40);
         ExpectOnStage(hammer);
         EXPECT_LE(gator.w, W / 4) << "the alligators stand apart";
       }
       EXPECT_EQ(Pic("aobj_gator_green_open").h, Pic("aobj_gator_green_closed").h);
     }},
    {"Hit the rocket", [] {
       const Box gun = AtSlot("aobj_invaders_gun", 1, 3, RowTwoThirds);
       const Box rocket = AtSlot("aobj_invaders_rocket_fire", 2, 3, RowThird);
       const Box bullet = AtSlot("aobj_invaders_bullet", 1, 3, gun.y - Pic("aobj_invaders_bullet").h);
       for (const Box& b : {gun, rocket, bullet}) ExpectOnStage(b);
       EXPECT_GT(rocket.h, 82) << "the shot stops 82 pixels into the rocket";
       EXPECT_LE(rocket.Bottom(), bullet.y) << "the shot leaves the gun below the rocket";
     }},
    {"Pinball", [] {
       const Box red = AtSlot("aobj_bumper_red_unlit", 4, 5, 0);
       const Box green = AtSlot("aobj_bumper_green_unlit", 3, 5, RowQuarter);
       const Box blue = AtSlot("aobj_bumper_blue_unlit", 5, 5, RowQuarter);
       const Box flipper = AtSlot("aobj_flipper_1", 4, 5, RowThreeQuarters);
       const Box runway = AtSlot("aobj_pinball_runway", 4, 5, flipper.y - Pic("aobj_pinball_runway").h - 50);
       const Box pipe = AtSlot("aobj_pinball_pipe", 1, 5, 0);
       for (const Box& b : {red, green, blue, flipper, runway, pipe}) ExpectOnStage(b);
       ExpectApart(red, runway);
       for (int k = 1; k <= 5; ++k) {
         const Box ball = AtSlot("aobj_pinball_ball", k, 5, flipper.y - Pic("aobj_pinball_ball").h);
         ExpectApart(ball, runway);
         ExpectApart(ball, green);
         ExpectApart(ball, blue);
       }
       ExpectSwitchesAt([&](const std::string& n) { return Pic(n, Round(flipper.x / 2.0) - Pic(n).Half(Pic(n).w), flipper.y + 30); },
                        [&](const std::string& n) { return Pic(n, flipper.Right() + 30, flipper.y); });
     }},
    {"Arcade", [] {
       const Box pusher = AtSlot("aobj_popper_pusher", 1, 4, H - Pic("aobj_popper_pusher").h);
       for (int k = 1; k <= 4; ++k) {
         const Box target = AtSlot("aobj_popper_target_red_hit", k, 4, 20);
         const Box dart = AtSlot("aobj_popper_projectile_red", k, 4, pusher.y - Pic("aobj_popper_projectile_red").h);
         ExpectOnStage(target);
         ExpectOnStage(dart);
         EXPECT_LT(target.Bottom(), dart.y);
         EXPECT_LE(target.w, W / 5);
       }
       ExpectSwitchesCentredOn(ColQuarter, RowHalf, ColThreeQuarters, RowHalf);
     }},
    {"Making a face", [] {
       const int row = Pic("aobj_scan_arrow_down").h + 15;
       const Box face = AtSlot("aobj_face", 2, 3, H - Pic("aobj_face").h - 30);
       ExpectOnStage(face);
       const std::pair<const char*, int> features[] = {{"aobj_face_eyes", 50}, {"aobj_face_nose", 110}, {"aobj_face_mouth", 220}};
       int k = 1;
       for (const auto& [name, offset] : features) {
         const Box in_row = AtSlot(name, k++, 3, row);
         ExpectOnStage(in_row);
         EXPECT_LT(in_row.Bottom(), face.y) << "the row stands above the face";
         const Box placed = Pic(name, face.x + Round(face.w / 2.0) - Round(in_row.w / 2.0), face.y + offset);
         ExpectInside(placed, face);
       }
     }},
    {"Colored buttons", [] {
       const int row = Pic("aobj_scan_arrow_down").h + 15;
       const Box board_size = Pic("aobj_covers");
       const Box board = Pic("aobj_covers", Round((W - board_size.w) / 2.0), H - board_size.h - 60);
       ExpectOnStage(board);
       const std::tuple<const char*, int, int> buttons[] = {
           {"aobj_covers_blue", 104, 28}, {"aobj_covers_green", 268, 26}, {"aobj_covers_purple", 28, 164},
           {"aobj_covers_orange", 262, 304}, {"aobj_covers_yellow", 107, 301}, {"aobj_covers_red", 347, 167}};
       std::vector<Box> placed;
       int k = 1;
       for (const auto& [name, dx, dy] : buttons) {
         const Box in_row = AtSlot(name, k++, 6, row);
         ExpectOnStage(in_row);
         EXPECT_LT(in_row.Bottom(), board.y);
         placed.push_back(Pic(name, board.x + dx, board.y + dy));
         ExpectInside(placed.back(), board);
       }
       for (std::size_t i = 0; i < placed.size(); ++i)
         for (std::size_t j = i + 1; j < placed.size(); ++j) ExpectApart(placed[i], placed[j]);
     }},
    {"Make a face with choices", [] {
       const int row = Pic("aobj_scan_arrow_down").h + 15;
       const Box size = Pic("aobj_cartoon_face");
       const Box face = Pic("aobj_cartoon_face", Round((W - size.w) / 2.0), H - size.h - 60);
       ExpectOnStage(face);
       const std::pair<const char*, int> kinds[] = {{"aobj_cartoon_eyes_", 56}, {"aobj_cartoon_nose_", 147}, {"aobj_cartoon_mouth_", 231}};
       for (const auto& [kind, offset] : kinds) {
         for (int k = 1; k <= 3; ++k) {
           const std::string name = kind + std::to_string(k);
           const Box in_row = AtSlot(name, k, 3, row);
           ExpectOnStage(in_row);
           EXPECT_LT(in_row.Bottom(), face.y);
           ExpectInside(Pic(name, face.x + face.Half(face.w) - in_row.Half(in_row.w), face.y + offset), face);
         }
       }
     }},
    {"Setting the table", [] {
       const int row = Pic("aobj_scan_arrow_down").h + 10;
       const Box table = AtSlot("aobj_table", 2, 3, H - Pic("aobj_table").h - 5);
       ExpectOnStage(table);
       const std::tuple<const char*, int, int> items[] = {
           {"aobj_table_plate", 220, 50}, {"aobj_table_cup", 370, -60}, {"aobj_table_hamburger", 221, 0},
           {"aobj_table_ketchup", 120, -100}, {"aobj_table_mustard", 60, 10}, {"aobj_table_coke", 440, -65},
           {"aobj_table_potato_chips", 480, 20}};
       for (const auto& [name, dx, dy] : items) {
         const Box in_row = AtSlot(name, 3, 3, row);
         ExpectOnStage(in_row);
         EXPECT_LT(in_row.Bottom(), table.y + dy) << name << " comes down from the row";
         const Box placed = Pic(name, table.x + dx, table.y + dy);
         ExpectOnStage(placed);
         EXPECT_GE(placed.x, table.x) << name;
         EXPECT_LE(placed.Right(), table.Right()) << name;
         // It stands on the table top, which runs from 20 to 170 pixels below the table's top.
         EXPECT_GE(placed.Bottom(), table.y + 20) << name;
         EXPECT_LE(placed.Bottom(), table.y + 170) << name;
       }
       ExpectOnStage(AtSlot("aobj_red_no_sign", 1, 3, row));
       ExpectSwitchesAt([](const std::string& n) { return Pic(n, 40, RowTwoThirds + 20); },
                        [](const std::string& n) { return Pic(n, W - 40 - Pic(n).w, RowTwoThirds + 20); });
     }},
    {"Sounds", [] {
       const int row = Pic("aobj_scan_arrow_down").h + 10;
       for (const char* name : {"aobj_sounds_phone", "aobj_music_guitar", "aobj_music_drums", "aobj_music_piano",
                                "aobj_music_trumpet", "aobj_sounds_horse", "aobj_sounds_cat", "aobj_red_no_sign"}) {
         for (int k = 1; k <= 3; ++k) {
           const Box b = AtSlot(name, k, 3, row);
           ExpectOnStage(b);
           EXPECT_LT(b.Bottom(), RowTwoThirds + 20) << "clear of the switch pictures";
         }
       }
     }},
    {"Pizza", [] {
       const int row = Pic("aobj_scan_arrow_down").h + 10;
       const Box tin = AtSlot("aobj_pizza_tin", 2, 3, H - Pic("aobj_pizza_tin").h - 5);
       ExpectOnStage(tin);
       const std::pair<int, int> offsets[] = {{175, 0}, {178, 48}, {179, 168}, {91, 165}, {15, 170}, {14, 44}, {64, 3}};
       for (int k = 1; k <= 7; ++k) {
         const std::string name = "aobj_pizza_slice_" + std::to_string(k);
         ExpectOnStage(AtSlot(name, 3, 3, row));
         EXPECT_LT(AtSlot(name, 3, 3, row).Bottom(), tin.y);
         ExpectInside(Pic(name, tin.x + offsets[k - 1].first, tin.y + offsets[k - 1].second), tin);
       }
     }},
    {"Ring toss", [] {
       const Box ring = Pic("aobj_ringtoss_red");
       EXPECT_EQ(ring.w, Pic("aobj_ringtoss_red_cover").w);
       EXPECT_EQ(ring.h, Pic("aobj_ringtoss_red_cover").h);
       for (int k = 2; k <= 6; k += 2) {
         const Box peg = AtSlot("aobj_ringtoss_base_low", k, 6, RowHalf);
         ExpectOnStage(peg);
         const Box hanging = AtSlot("aobj_ringtoss_red", k, 6, peg.y - ring.h - 40);
         const Box resting = AtSlot("aobj_ringtoss_red", k, 6, peg.y + 70 - ring.h);
         ExpectOnStage(hanging);
         ExpectInside(resting, peg);
         ExpectComposable({hanging, peg});
       }
       for (int k = 1; k <= 6; ++k) ExpectOnStage(AtSlot("aobj_ringtoss_red", k, 6, RowHalf - ring.h - 40));
       for (const char* n : {"aobj_switch_red", "aobj_switch_space_bar", "aobj_switch_enter_key"})
         ExpectOnStage(Pic(n, 0, RowQuarter - Pic(n).h));
     }},
    {"Basketball", [] {
       const Box board = AtSlot("aobj_basketball_backboard", 3, 3, RowQuarter);
       const Box front = AtSlot("aobj_basketball_backboard_front", 3, 3, RowQuarter);
       EXPECT_EQ(front.x, board.x);
       const int floor = board.Bottom() + 150;
       EXPECT_LE(floor + 30, H) << "the floor band is on the stage";
       const Box ball = Pic("aobj_basketball_ball");
       ExpectOnStage(AtSlot("aobj_basketball_ball", 1, 3, board.y + 50));
       ExpectInside(AtSlot("aobj_basketball_ball", 3, 3, board.y + 100), board);
       const Box through = AtSlot("aobj_basketball_ball", 3, 3, board.Bottom() - 20);
       ExpectComposable({through, front});
       EXPECT_LT(through.Bottom(), floor) << "the ball leaves the net above the floor";
       EXPECT_GE(floor - ball.h, through.y);
       // The switch pictures stand at three quarters of the height, or where that would
       // cover the floor band, below it if there is room, else on the floor.
       auto clear_of_floor = [floor](const std::string& n, int cx) {
         Box b = Pic(n, cx - Pic(n).Half(Pic(n).w), RowThreeQuarters);
         if (b.y <= floor + 30 && b.Bottom() > floor + 1)
           b.y = floor + 31 + b.h <= H ? floor + 31 : floor + 1 - b.h;
         EXPECT_TRUE(b.Bottom() <= floor + 1 || b.y > floor + 30) << n << " covers the floor band";
         return b;
       };
       ExpectSwitchesAt([&](const std::string& n) { return clear_of_floor(n, ColQuarter); },
                        [&](const std::string& n) { return clear_of_floor(n, ColThreeQuarters); });
     }},
};

void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.activity; }

class StageLayout : public testing::TestWithParam<Layout> {};

TEST_P(StageLayout, FitsTheSmallestStage) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Activities, StageLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) {
                           std::string name;
                           for (const char* c = info.param.activity; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(StageLayout, EveryMovingPictureFitsTheScratchSurface) {
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    const Box b = Pic(e.picture.substr(0, e.picture.size() - 4));
    EXPECT_LE(b.w + 3, kScratchW) << e.picture;
    EXPECT_LE(b.h + 3, kScratchH) << e.picture;
  }
}

TEST(StageLayout, PizzaSlicesTileTheTinWithoutOverlapping) {
  // Lay the slices' masks out at their offsets in the tin: together they cover the pizza,
  // and only the outlines along the seven cuts are covered twice (a cut is at most 170
  // pixels long, two outline halves of at most 4 pixels each).
  const Size tin = PictureSize("aobj_pizza_tin");
  std::vector<int> cover(static_cast<std::size_t>(tin.w) * tin.h, 0);
  const std::pair<int, int> offsets[] = {{175, 0}, {178, 48}, {179, 168}, {91, 165}, {15, 170}, {14, 44}, {64, 3}};
  for (int k = 1; k <= 7; ++k) {
    const Surface& mask = LoadedPicture("aobj_pizza_slice_" + std::to_string(k) + "_mask.jpg");
    for (int y = 0; y < mask.Height(); ++y)
      for (int x = 0; x < mask.Width(); ++x)
        if ((mask.At(x, y) & 0xFF) < 128) {
          const int tx = x + offsets[k - 1].first, ty = y + offsets[k - 1].second;
          ASSERT_TRUE(tx < tin.w && ty < tin.h) << "slice " << k << " leaves the tin";
          ++cover[static_cast<std::size_t>(ty) * tin.w + tx];
        }
  }
  const long covered = std::count_if(cover.begin(), cover.end(), [](int c) { return c > 0; });
  const long twice = std::count_if(cover.begin(), cover.end(), [](int c) { return c > 1; });
  EXPECT_GT(covered, 0.6 * tin.w * tin.h) << "the slices fill the tin";
  EXPECT_LT(twice, 7 * 170 * 8) << "slices overlap";
}


// Contrast for a student with low vision: the mean colour of each picture's shape against
// the stage where it stands, by the relative luminance of sRGB colours (WCAG).
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) {
  return 0.2126 * Linear(int(std::lround(r))) + 0.7152 * Linear(int(std::lround(g))) +
         0.0722 * Linear(int(std::lround(b)));
}
double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

int Channel(Pixel p, int shift) { return int(p >> shift & 0xFF); }
int Distance(Pixel a, Pixel b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
  return d;
}
// JPEG keeps a little noise on flat colour.
constexpr int kJpegNoise = 24;

// The stages of the activities (red, green, blue), as the activities paint them.
constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kGreyHalf = Rgb(66, 66, 66);        // Growing circle: the left half
constexpr Pixel kRedHalf = Rgb(66, 0, 0);           // Ball falling, dog barking: the right half
constexpr Pixel kBlueHalf = Rgb(0, 0, 66);          // Pinwheel and light bulb: the right half
constexpr Pixel kBallHittingBallStage = Rgb(0, 33, 99);
constexpr Pixel kBilliardsTable = Rgb(0, 66, 0);

std::vector<std::string> Frames(const std::string& base, int n) {
  std::vector<std::string> names;
  for (int k = 1; k <= n; ++k) names.push_back(base + "_" + std::to_string(k));
  return names;
}

// Where each picture stands when its activity shows it. The switch pictures stand wherever
// an activity puts them: the coloured ones on either side, the space bar on the left and
// the Enter key on the right.
struct Place {
  Pixel ground;
  bool opaque;  // drawn without its mask, so it is painted over the place's colour
  std::vector<std::string> pictures;
};
std::vector<Place> Places() {
  const std::vector<std::string> coloured = {"aobj_switch_red",    "aobj_switch_blue",   "aobj_switch_green",
                                             "aobj_switch_purple", "aobj_switch_yellow", "aobj_switch_orange",
                                             "aobj_switch_pink"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<Place> places = {
      {kGreyHalf, false, with(coloured, {"aobj_switch_space_bar"})},
      {kRedHalf, false, with(coloured, {"aobj_switch_enter_key"})},
      {kBlueHalf, false, with(coloured, {"aobj_switch_enter_key"})},
      {kBallHittingBallStage, false,
       with(coloured, {"aobj_switch_space_bar", "aobj_switch_enter_key", "aobj_billiard_left_cue",
                       "aobj_billiard_right_cue", "aobj_billiard_left_ball", "aobj_billiard_right_ball"})},
      {kBilliardsTable, false,
       with(coloured, {"aobj_switch_space_bar", "aobj_switch_enter_key", "aobj_pool_pocket", "aobj_pool_cue",
                       "aobj_pool_ball"})},
      {kRedHalf, true, {"aobj_dog_head", "aobj_dog_head_marquis"}},
      {kBlueHalf, true, with(Frames("aobj_pinwheel", 18), {"aobj_bulb_off", "aobj_bulb_on"})},
  };
  // Every other picture stands on the black stage.
  std::set<std::string> placed;
  for (const auto& p : places)
    if (p.ground != kBlack) placed.insert(p.pictures.begin(), p.pictures.end());
  Place black{kBlack, false, {}};
  for (const auto& e : ReadPictureManifest()) {
    if (e.mask.empty()) continue;
    const std::string name = e.picture.substr(0, e.picture.size() - 4);
    if (!placed.contains(name) || name.starts_with("aobj_switch_")) black.pictures.push_back(name);
  }
  places.push_back(black);
  return places;
}

struct MeanColour {
  double r = 0, g = 0, b = 0;
  long pixels = 0;
};
// A picture drawn through its mask shows where the mask is black; one painted over its
// place's colour shows where it differs from that colour.
MeanColour MeanOfShape(const std::string& name, const Place& place) {
  const Surface& picture = LoadedPicture(name + ".jpg");
  const auto entries = ReadPictureManifest();
  const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.picture == name + ".jpg"; });
  const Surface& mask = LoadedPicture(entry->mask);
  MeanColour m;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      const Pixel p = picture.At(x, y);
      const bool shape = place.opaque ? Distance(p, place.ground) > 2 * kJpegNoise : Channel(mask.At(x, y), 0) < 128;
      if (!shape) continue;
      m.r += Channel(p, 16);
      m.g += Channel(p, 8);
      m.b += Channel(p, 0);
      ++m.pixels;
    }
  if (m.pixels > 0) {
    m.r /= double(m.pixels);
    m.g /= double(m.pixels);
    m.b /= double(m.pixels);
  }
  return m;
}

TEST(StageLayout, EveryPictureStandsOutFromTheStageWhereItStands) {
  for (const Place& place : Places()) {
    const double ground = Luminance(Channel(place.ground, 16), Channel(place.ground, 8), Channel(place.ground, 0));
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(testing::Message() << name << " on #" << std::hex << place.ground);
      const MeanColour m = MeanOfShape(name, place);
      ASSERT_GT(m.pixels, 0);
      EXPECT_GE(ContrastRatio(Luminance(m.r, m.g, m.b), ground), 3.0)
          << "mean colour " << int(m.r) << ", " << int(m.g) << ", " << int(m.b);
    }
  }
}

TEST(StageLayout, PicturesDrawnWithoutTheirMaskOnAColouredPlaceShowNoBlackBox) {
  for (const Place& place : Places()) {
    if (!place.opaque) continue;
    for (const std::string& name : place.pictures) {
      SCOPED_TRACE(name);
      const Surface& picture = LoadedPicture(name + ".jpg");
      // The picture's border, where the drawing does not reach the edge, is the place's colour.
      long border = 0, ground = 0;
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
          if (x != 0 && y != 0 && x != picture.Width() - 1 && y != picture.Height() - 1) continue;
          ++border;
          ground += Distance(picture.At(x, y), place.ground) <= kJpegNoise;
        }
      EXPECT_GE(ground, border * 9 / 10);
    }
  }
}

}  // namespace
}  // namespace pv::test
