// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs a switch interface can deliver: a key of the keyboard, a mouse button, a
// game-controller button or a plain joystick button. The desktop layer turns its events into
// these; the core maps them to the Step and Select switches.

#include <compare>
#include <cstdint>

namespace pv {

enum class InputKind : std::uint8_t { Key, MouseButton, ControllerButton, JoystickButton };

struct SwitchInput {
  InputKind kind = InputKind::Key;
  int code = 0;  // a key code, a mouse button, a controller button, a joystick button number
  friend auto operator<=>(const SwitchInput&, const SwitchInput&) = default;
};

// Key codes. A printable key has the code of its character (letters in upper case); the
// others are below the space or above the printable range. 0 is a key with no code.
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;  // Return and the keypad's Enter
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 0x100;
inline constexpr int kUp = 0x101;
inline constexpr int kRight = 0x102;
inline constexpr int kDown = 0x103;
inline constexpr int kHome = 0x104;
inline constexpr int kEnd = 0x105;
inline constexpr int kPageUp = 0x106;
inline constexpr int kPageDown = 0x107;
inline constexpr int kInsert = 0x108;
inline constexpr int kDelete = 0x109;
inline constexpr int kCapsLock = 0x10A;
inline constexpr int kNumLock = 0x10B;
inline constexpr int kScrollLock = 0x10C;
inline constexpr int kPause = 0x10D;
inline constexpr int kPrint = 0x10E;
inline constexpr int kMenu = 0x10F;
inline constexpr int kMeta = 0x110;
inline constexpr int kF1 = 0x140;  // F1 to F24 are kF1 + 0 to 23
inline constexpr int kFunctionKeys = 24;
}  // namespace keys

enum MouseButtonCode : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 3 };

// The buttons of a game controller, by their place on a standard pad.
enum ControllerButtonCode : int {
  kControllerA,
  kControllerB,
  kControllerX,
  kControllerY,
  kControllerBack,
  kControllerGuide,
  kControllerStart,
  kControllerLeftStick,
  kControllerRightStick,
  kControllerLeftShoulder,
  kControllerRightShoulder,
  kControllerDpadUp,
  kControllerDpadDown,
  kControllerDpadLeft,
  kControllerDpadRight,
  kControllerMisc1,
  kControllerPaddle1,
  kControllerPaddle2,
  kControllerPaddle3,
  kControllerPaddle4,
  kControllerTouchpad,
  kControllerButtonCount
};

// Joystick buttons are numbered from 0, as the device reports them.
inline constexpr int kJoystickButtonCount = 256;

}  // namespace pv
