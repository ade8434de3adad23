#pragma once
// Key events of the activity window: the space bar is the Step switch, Enter the Select switch.

#include "state/context.h"

namespace pv {

constexpr int kKeySpace = 32;
constexpr int kKeyEnter = 13;

// A key-down counts only when some key has come up since the last key-down looked at, so a
// held key (auto-repeat) is one press, and any other key uses up the armed state.
void Form_KeyDown(Context& cx, int keyCode);
void Form_KeyUp(Context& cx, int keyCode);

}  // namespace pv
