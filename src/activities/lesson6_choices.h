// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The row of Lesson 6: three places under the scan pointer, one showing the real item and
// the other two a red "no" sign. Step moves the pointer on; Select on the real item takes
// it, Select on a "no" sign is answered with "no, try again".

#include <array>
#include <utility>
#include <vector>

#include "activities/activity_frame.h"
#include "activities/random_helpers.h"
#include "sprites/sprite.h"

namespace pv {

inline constexpr int kRowPlaces = 3;
inline constexpr const char* kNoSign = "aobj_red_no_sign";
inline constexpr int kChoiceRowGap = 10;  // pixels between the arrow and the row

class NoSignRow {
 public:
  NoSignRow(ActivityFrame& f, bool withMusic) : f_(f), withMusic_(withMusic) {}

  std::array<Sprite, kRowPlaces> choices;
  // The place that shows the real item.
  int place = 2;

  Sprite& Choice(int i) { return choices[i - 1]; }
  Sprite& RealItem() { return Choice(place); }
  int RowTop() const;
  // Loads the switch pictures and puts them low on the stage, near the left and right edges,
  // moved clear of the row, the pointer's places and these objects. Call it once the row's
  // choices are the scan targets.
  void PlaceSwitchPictures(const std::vector<Rect>& alsoClearOf = {});

  // First item of a round: place 2 or 3, never where the pointer starts.
  void ChooseFirstPlace();
  // After a correct selection: any place but the one under the pointer.
  void ChooseNextPlace();

  // Select only on the real item, Step only elsewhere.
  ActiveSwitches Active() const;
  bool OnRealItem() const;
  void Step();
  // Select on a "no" sign: counted both ways, "no, try again", nothing moves.
  void WrongSelect();

 private:
  ActivityFrame& f_;
  bool withMusic_;
};

// For i = 1 to n: j = Int(n x random + 1), entries i and j swapped.
template <typename T>
void ShuffleItems(Context& cx, std::vector<T>& items) {
  const int n = static_cast<int>(items.size());
  for (int i = 1; i <= n; ++i) {
    const int j = RandomInt(cx, n, 1);
    std::swap(items[i - 1], items[j - 1]);
  }
}

}  // namespace pv
