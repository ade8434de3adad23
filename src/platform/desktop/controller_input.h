// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game controllers and joysticks as switch interfaces (SDL2): every device is opened when the
// input starts and whenever one is plugged in while the program runs, and each button press
// and release is handed on as a SwitchInput. A device SDL knows as a game controller gives
// its buttons by their place on the pad (controller a, ...); any other joystick gives
// numbered buttons, so that a switch interface that presents itself as a joystick works too.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/switch_input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace pv {

struct SdlCalls;

class ControllerInput {
 public:
  using Sink = std::function<void(const SwitchInput& input, bool down)>;

  explicit ControllerInput(Sink sink) : sink_(std::move(sink)) {}
  ~ControllerInput();
  ControllerInput(const ControllerInput&) = delete;
  ControllerInput& operator=(const ControllerInput&) = delete;

  // Opens SDL, starts its controller input and opens the devices plugged in; once. False
  // when SDL could not be opened or could not start it: the program goes on without
  // controllers.
  bool Start();
  bool Started() const { return started_; }

  // Handles every pending joystick and controller event of SDL: devices plugged in or pulled
  // out, button presses. Other events are left to whoever asks SDL for them.
  void Poll();

  int OpenDevices() const { return static_cast<int>(controllers_.size() + joysticks_.size()); }
  // The device files of the open devices; `someWithout` is set when a device has none (a
  // virtual one).
  std::vector<std::string> DeviceFiles(bool& someWithout) const;
  // Counts the devices opened and closed so far: what is open changed when it changed.
  unsigned Changes() const { return changes_; }

 private:
  void Handle(const SDL_Event& event);
  void Open(int deviceIndex);
  void Close(int instanceId);

  Sink sink_;
  const SdlCalls* sdl_ = nullptr;
  bool started_ = false;
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  std::map<int, _SDL_Joystick*> joysticks_;
  unsigned changes_ = 0;
};

}  // namespace pv
