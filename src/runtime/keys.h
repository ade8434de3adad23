// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key events of the activity window. Without a switch file of the student's own the space
// bar is the Step switch and Enter the Select switch.

#include "platform/switch_input.h"
#include "state/context.h"

namespace pv {

constexpr int kKeySpace = keys::kSpace;
constexpr int kKeyEnter = keys::kEnter;

// A key-down counts only when some key has come up since the last key-down looked at, so a
// held key (auto-repeat) is one press, and any other key uses up the armed state. The keys
// go through the student's switch assignment and times (runtime/press_rules.h).
void Form_KeyDown(Context& cx, int keyCode);
void Form_KeyUp(Context& cx, int keyCode);

}  // namespace pv
