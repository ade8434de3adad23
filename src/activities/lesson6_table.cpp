// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Segment 17, Setting the Table: plate, cup, hamburger, ketchup, mustard, a drink and chips
// are offered one at a time among "no" signs, and each one selected is carried to its
// place on the table.

#include "activities/activities.h"
#include "activities/lesson6_carrying.h"

namespace pv {

const ActivityMedia& SettingTheTableMedia() {
  static const ActivityMedia media{
      .pictures = {{"aobj_table"}, {"aobj_table_plate"}, {"aobj_table_cup"}, {"aobj_table_hamburger"},
                   {"aobj_table_ketchup"}, {"aobj_table_mustard"}, {"aobj_table_coke"},
                   {"aobj_table_potato_chips"}, {"aobj_red_no_sign"}},
      .sounds = {"aobj_say_table.wav", "aobj_level1_drumroll.wav", "aobj_bigpeg_peg_down.wav",
                 "aobj_level1_cymbal.wav", "aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav",
                 "aobj_say_no_try_again.wav"},
      .music = "table.mid"};
  return media;
}

void RunSettingTheTable(Context& cx) {
  static const CarryingGame kTable{
      .title = "Lesson 6: Setting the Table",
      .music = "table.mid",
      .introduction = "aobj_say_table.wav",
      .introductionBeforePointer = true,
      .base = "aobj_table",
      .items = {{"aobj_table_plate", 220, 50},
                {"aobj_table_cup", 370, -60},
                {"aobj_table_hamburger", 221, 0},
                {"aobj_table_ketchup", 120, -100},
                {"aobj_table_mustard", 60, 10},
                {"aobj_table_coke", 440, -65},
                {"aobj_table_potato_chips", 480, 20}},
      .shuffleEachRound = false,
      .drumRollAndCymbal = false,
      .beforeReward = 0,
      .afterReward = 0.5,
      .beforeEnd = 1.5,
      .beforeNextRound = 1,
  };
  PlayCarryingGame(cx, kTable);
}

}  // namespace pv
