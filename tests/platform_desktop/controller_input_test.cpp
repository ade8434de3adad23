// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers and joysticks as switch interfaces. No device can be plugged in on the
// test machine: the button events are pushed into SDL's queue as a device would send them,
// and a virtual joystick of SDL's is plugged in and pulled out while the input runs.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/controller_input.h"

namespace pv {
namespace {

struct Seen {
  SwitchInput input;
  bool down;
  friend bool operator==(const Seen&, const Seen&) = default;
};

class ControllerInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(input.Start()) << SDL_GetError(); }

  std::vector<Seen> seen;
  ControllerInput input{[this](const SwitchInput& i, bool down) { seen.push_back({i, down}); }};
};

SDL_Event ControllerButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = 7;
  e.cbutton.button = button;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event JoystickButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
  e.jbutton.which = 9;
  e.jbutton.button = button;
  e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

TEST_F(ControllerInputTest, ButtonEventsBecomeSwitchInputs) {
  std::vector<SDL_Event> events = {ControllerButton(SDL_CONTROLLER_BUTTON_A, true), ControllerButton(SDL_CONTROLLER_BUTTON_A, false),
                                   ControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true),
                                   ControllerButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true),
                                   JoystickButton(0, true), JoystickButton(3, false)};
  SDL_Event axis{};
  axis.type = SDL_JOYAXISMOTION;
  axis.jaxis.value = 30000;
  events.push_back(axis);
  for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  input.Poll();
  EXPECT_EQ(seen, (std::vector<Seen>{{{InputKind::ControllerButton, kControllerA}, true},
                                     {{InputKind::ControllerButton, kControllerA}, false},
                                     {{InputKind::ControllerButton, kControllerDpadUp}, true},
                                     {{InputKind::ControllerButton, kControllerRightShoulder}, true},
                                     {{InputKind::JoystickButton, 0}, true},
                                     {{InputKind::JoystickButton, 3}, false}}));
}

TEST_F(ControllerInputTest, AJoystickPluggedInWhileTheProgramRunsWorksAtOnce) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;  // a switch interface that is no game pad
  desc.nbuttons = 4;
  desc.name = "switch interface";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  input.Poll();
  EXPECT_EQ(input.OpenDevices(), 1);
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, 2, SDL_PRESSED);
  input.Poll();
  SDL_JoystickSetVirtualButton(joystick, 2, SDL_RELEASED);
  input.Poll();
  EXPECT_EQ(seen, (std::vector<Seen>{{{InputKind::JoystickButton, 2}, true}, {{InputKind::JoystickButton, 2}, false}}));

  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  input.Poll();
  EXPECT_EQ(input.OpenDevices(), 0);
}

TEST_F(ControllerInputTest, AGamePadGivesItsButtonsByTheirPlaceOnceEach) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.name = "game pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  input.Poll();
  ASSERT_TRUE(SDL_IsGameController(device)) << "SDL maps a virtual game pad itself";
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  input.Poll();
  EXPECT_EQ(seen, (std::vector<Seen>{{{InputKind::ControllerButton, kControllerB}, true}}));
  SDL_JoystickDetachVirtual(device);
  input.Poll();
}

}  // namespace
}  // namespace pv
