// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's input events as switch inputs: the key of a key event, the button of a mouse event,
// and an event of its own that carries a controller or joystick button to the window that
// has the focus, so that those reach the same handlers as keys.

#include <QEvent>
#include <optional>

#include "platform/switch_input.h"

class QKeyEvent;
class QMouseEvent;

namespace pv {

// The key code of a Qt key; 0 for a key that has none (it is still "some key").
int SwitchKeyCode(int qtKey);

// The mouse button of a press or release; none for a button no switch can be.
std::optional<SwitchInput> SwitchInputOf(const QMouseEvent& event);

class SwitchInputEvent : public QEvent {
 public:
  SwitchInputEvent(const SwitchInput& input, bool down) : QEvent(Kind()), input(input), down(down) {}
  static QEvent::Type Kind();
  SwitchInput input;
  bool down;
};

// Posts the input to the active window of the program; dropped when none of its windows has
// the focus, as a key would be.
void PostToActiveWindow(const SwitchInput& input, bool down);

}  // namespace pv
