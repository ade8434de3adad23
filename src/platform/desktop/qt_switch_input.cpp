// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/qt_switch_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace pv {

int SwitchKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space: return keys::kSpace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return keys::kEnter;
    case Qt::Key_Backspace: return keys::kBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::kTab;
    case Qt::Key_Shift: return keys::kShift;
    case Qt::Key_Control: return keys::kControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return keys::kAlt;
    case Qt::Key_Escape: return keys::kEscape;
    case Qt::Key_Left: return keys::kLeft;
    case Qt::Key_Up: return keys::kUp;
    case Qt::Key_Right: return keys::kRight;
    case Qt::Key_Down: return keys::kDown;
    case Qt::Key_Home: return keys::kHome;
    case Qt::Key_End: return keys::kEnd;
    case Qt::Key_PageUp: return keys::kPageUp;
    case Qt::Key_PageDown: return keys::kPageDown;
    case Qt::Key_Insert: return keys::kInsert;
    case Qt::Key_Delete: return keys::kDelete;
    case Qt::Key_CapsLock: return keys::kCapsLock;
    case Qt::Key_NumLock: return keys::kNumLock;
    case Qt::Key_ScrollLock: return keys::kScrollLock;
    case Qt::Key_Pause: return keys::kPause;
    case Qt::Key_Print: return keys::kPrint;
    case Qt::Key_Menu: return keys::kMenu;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R: return keys::kMeta;
    default: break;
  }
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + keys::kFunctionKeys) return keys::kF1 + (qtKey - Qt::Key_F1);
  // Printable keys: Qt gives letters in upper case already.
  if (qtKey > 0x20 && qtKey < 0x7F) return qtKey >= 'a' && qtKey <= 'z' ? qtKey - 'a' + 'A' : qtKey;
  return 0;
}

std::optional<SwitchInput> SwitchInputOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton: return SwitchInput{InputKind::MouseButton, kMouseLeft};
    case Qt::RightButton: return SwitchInput{InputKind::MouseButton, kMouseRight};
    case Qt::MiddleButton: return SwitchInput{InputKind::MouseButton, kMouseMiddle};
    default: return std::nullopt;
  }
}

QEvent::Type SwitchInputEvent::Kind() {
  static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
  return kind;
}

void PostToActiveWindow(const SwitchInput& input, bool down) {
  if (QWidget* window = QApplication::activeWindow()) QCoreApplication::postEvent(window, new SwitchInputEvent(input, down));
}

}  // namespace pv
