// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 19, Pizza: the seven slices of a pizza are offered one at a time among "no"
// signs, in a new order every round, and each one selected is carried to its own place in
// the tin until the pizza is whole.

#include "activities/activities.h"
#include "activities/lesson6_carrying.h"

namespace pv {

const ActivityMedia& PizzaMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_pizza_tin"}, {"aobj_pizza_slice_1"}, {"aobj_pizza_slice_2"}, {"aobj_pizza_slice_3"},
                   {"aobj_pizza_slice_4"}, {"aobj_pizza_slice_5"}, {"aobj_pizza_slice_6"},
                   {"aobj_pizza_slice_7"}, {"aobj_red_no_sign"}},
      .sounds = {"aobj_say_pizza.wav", "aobj_level1_drumroll.wav", "aobj_bigpeg_peg_down.wav",
                 "aobj_level1_cymbal.wav", "aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav",
                 "aobj_say_no_try_again.wav"},
      .music = "pizza.mid"};
  return media;
}

void RunPizza(Context& cx) {
  static const CarryingGame kPizza{
      .title = "Level 6: Pizza",
      .music = "pizza.mid",
      .introduction = "aobj_say_pizza.wav",
      .introductionBeforePointer = false,
      .base = "aobj_pizza_tin",
      .items = {{"aobj_pizza_slice_1", 175, 0},
                {"aobj_pizza_slice_2", 178, 48},
                {"aobj_pizza_slice_3", 179, 168},
                {"aobj_pizza_slice_4", 91, 165},
                {"aobj_pizza_slice_5", 15, 170},
                {"aobj_pizza_slice_6", 14, 44},
                {"aobj_pizza_slice_7", 64, 3}},
      .shuffleEachRound = true,
      .drumRollAndCymbal = true,
      .beforeReward = 0.5,
      .afterReward = 1,
      .beforeEnd = 0,
      .beforeNextRound = 0,
  };
  PlayCarryingGame(cx, kPizza);
}

}  // namespace pv
