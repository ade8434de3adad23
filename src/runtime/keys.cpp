// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/keys.h"

#include "runtime/press_rules.h"

namespace pv {

void Form_KeyDown(Context& cx, int keyCode) { SwitchInputDown(cx, {InputKind::Key, keyCode}); }

void Form_KeyUp(Context& cx, int keyCode) { SwitchInputUp(cx, {InputKind::Key, keyCode}); }

}  // namespace pv
