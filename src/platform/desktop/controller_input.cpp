// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/controller_input.h"

#include "platform/desktop/sdl_library.h"

namespace pv {

namespace {

// SDL's buttons in the order of their place on the pad, as the core names them.
constexpr struct {
  SDL_GameControllerButton sdl;
  ControllerButtonCode ours;
} kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, kControllerA},
    {SDL_CONTROLLER_BUTTON_B, kControllerB},
    {SDL_CONTROLLER_BUTTON_X, kControllerX},
    {SDL_CONTROLLER_BUTTON_Y, kControllerY},
    {SDL_CONTROLLER_BUTTON_BACK, kControllerBack},
    {SDL_CONTROLLER_BUTTON_GUIDE, kControllerGuide},
    {SDL_CONTROLLER_BUTTON_START, kControllerStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, kControllerLeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, kControllerRightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kControllerLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kControllerRightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kControllerDpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kControllerDpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kControllerDpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kControllerDpadRight},
    {SDL_CONTROLLER_BUTTON_MISC1, kControllerMisc1},
    {SDL_CONTROLLER_BUTTON_PADDLE1, kControllerPaddle1},
    {SDL_CONTROLLER_BUTTON_PADDLE2, kControllerPaddle2},
    {SDL_CONTROLLER_BUTTON_PADDLE3, kControllerPaddle3},
    {SDL_CONTROLLER_BUTTON_PADDLE4, kControllerPaddle4},
    {SDL_CONTROLLER_BUTTON_TOUCHPAD, kControllerTouchpad},
};

}  // namespace

ControllerInput::~ControllerInput() {
  if (!started_) return;
  for (auto& [id, controller] : controllers_) sdl_->GameControllerClose(controller);
  for (auto& [id, joystick] : joysticks_) sdl_->JoystickClose(joystick);
  sdl_->QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ControllerInput::Start() {
  if (started_) return true;
  sdl_ = Sdl();  // without it the log has said that the controllers are off
  if (!sdl_) return false;
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Qt handles the signals
  // The switches work whichever of our windows has the focus; SDL has no window to ask.
  sdl_->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (sdl_->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  started_ = true;
  // The devices already plugged in are announced as added; Poll opens them.
  Poll();
  return true;
}

void ControllerInput::Poll() {
  if (!started_) return;
  SDL_Event events[32];
  sdl_->PumpEvents();
  for (;;) {
    const int n = sdl_->PeepEvents(events, 32, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1);
    if (n <= 0) break;
    for (int i = 0; i < n; ++i) Handle(events[i]);
  }
}

std::vector<std::string> ControllerInput::DeviceFiles(bool& someWithout) const {
  std::vector<std::string> files;
  const auto add = [&](SDL_Joystick* joystick) {
    const char* path = joystick ? sdl_->JoystickPath(joystick) : nullptr;
    if (path && *path) {
      files.emplace_back(path);
    } else {
      someWithout = true;
    }
  };
  for (const auto& [id, controller] : controllers_) add(sdl_->GameControllerGetJoystick(controller));
  for (const auto& [id, joystick] : joysticks_) add(joystick);
  return files;
}

void ControllerInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED: Open(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: Close(event.jdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const auto& b : kButtons) {
        if (b.sdl == event.cbutton.button) {
          sink_({InputKind::ControllerButton, b.ours}, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
      }
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      // A game controller's buttons come as controller buttons too; they are taken from there.
      if (controllers_.contains(event.jbutton.which)) break;
      sink_({InputKind::JoystickButton, event.jbutton.button}, event.type == SDL_JOYBUTTONDOWN);
      break;
    default: break;
  }
}

void ControllerInput::Open(int deviceIndex) {
  const SDL_JoystickID id = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || controllers_.contains(id) || joysticks_.contains(id)) return;
  ++changes_;
  if (sdl_->IsGameController(deviceIndex)) {
    if (SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex)) controllers_[id] = controller;
    return;
  }
  if (SDL_Joystick* joystick = sdl_->JoystickOpen(deviceIndex)) joysticks_[id] = joystick;
}

void ControllerInput::Close(int instanceId) {
  ++changes_;
  if (auto it = controllers_.find(instanceId); it != controllers_.end()) {
    sdl_->GameControllerClose(it->second);
    controllers_.erase(it);
  }
  if (auto it = joysticks_.find(instanceId); it != joysticks_.end()) {
    sdl_->JoystickClose(it->second);
    joysticks_.erase(it);
  }
}

}  // namespace pv
