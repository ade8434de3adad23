// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logged-on student's switches: which inputs work the Step and the Select switch, and
// the times that keep short or bouncing presses out. Without a switch file of its own a
// student has the space bar as Step, Enter as Select, and no times. Their file and rules are
// in students/; the presses under these settings in runtime/.

#include <set>
#include <vector>

#include "platform/switch_input.h"

namespace pv {

inline constexpr int kMaxSwitchTimeMs = 2000;

struct SwitchSettings {
  std::vector<SwitchInput> step{{InputKind::Key, keys::kSpace}};
  std::vector<SwitchInput> select{{InputKind::Key, keys::kEnter}};
  int acceptanceMs = 0;  // a press counts once the switch has been down this long
  int releaseMs = 0;     // after a release, a new press this soon is ignored
  friend bool operator==(const SwitchSettings&, const SwitchSettings&) = default;
};

enum class SwitchSide { None, Step, Select };

// Where one switch's press stands between its down and its release.
enum class PressState { Idle, Pending, Accepted, Ignored };

struct SwitchPressState {
  PressState state = PressState::Idle;
  SwitchInput by;              // the input whose down began the press
  double downAt = 0;           // monotonic seconds
  double releasedAt = -1e9;    // the last release of a press of this switch
  std::set<SwitchInput> held;  // this switch's inputs that are down now
};

struct SwitchPresses {
  SwitchPressState step;
  SwitchPressState select;
  double waitStart = 0;  // when the wait for a press that runs now began
};

}  // namespace pv
