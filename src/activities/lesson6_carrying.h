// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game of Setting the Table and Pizza: seven items are offered one at a time among
// "no" signs; each one selected is carried down to its own place on the picture below
// (the table, the pizza tin) and stays there. A round is the seven items.

#include <string>
#include <vector>

#include "state/context.h"

namespace pv {

struct CarriedItem {
  std::string picture;
  int left = 0;  // its place, from the base picture's left and top
  int top = 0;
};

struct CarryingGame {
  std::string title;
  std::string music;
  std::string introduction;
  // Setting the Table says its introduction before the pointer shows, to its end; Pizza
  // after it, while the student may already press.
  bool introductionBeforePointer = true;
  std::string base;  // the picture the items are carried onto
  std::vector<CarriedItem> items;
  bool shuffleEachRound = false;
  // During the carry: a drum roll and then a cymbal (Pizza), or a short effect (the table).
  bool drumRollAndCymbal = false;
  // Pauses at the end of a round, in seconds.
  double beforeReward = 0;
  double afterReward = 0;
  double beforeEnd = 0;        // after the last round
  double beforeNextRound = 0;  // otherwise
};

void PlayCarryingGame(Context& cx, const CarryingGame& game);

}  // namespace pv
