// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game of Making a Face and Colored Buttons: a row of items under the scan pointer;
// Step moves the pointer on, Select carries the item under it to its place, where it
// stays. An item once placed cannot be chosen again.

#include <vector>

#include "activities/activity_frame.h"
#include "sprites/sprite.h"

namespace pv {

struct Destination {
  int left = 0;
  int top = 0;
};

enum class CarrySound {
  DrumRollThenCymbal,  // a drum roll while the item moves, a cymbal when it has arrived
  Harp,                // a harp run while it moves
};

class PlacingGame {
 public:
  PlacingGame(ActivityFrame& f, CarrySound sound) : f_(f), sound_(sound) {}

  // Item i (1-based) is scan target i; its Flag says whether it has been placed.
  std::vector<Sprite> items;
  std::vector<Destination> destinations;
  double delay = 0;

  Sprite& Item(int i) { return items[i - 1]; }
  void MarkAllUnplaced();
  // The switches by the items used so far and the item under the pointer.
  ActiveSwitches Active();
  // The first Step press of a repetition: counted; the pointer shows on the item ScanIndex.
  void FirstStep();
  void Step();
  // Returns true when this press placed the last item (the pointer then stays hidden).
  bool Select();

 private:
  bool Placed(int i) { return Item(i).Flag != kFalse; }

  ActivityFrame& f_;
  CarrySound sound_;
};

}  // namespace pv
