// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL2, opened the first time a sound is played, the microphone is heard or the game
// controllers start, instead of linked into the program: it brings some twenty libraries of
// its own (sound servers, X11 and Wayland helpers), which the main menu does not need.

#include <SDL.h>

namespace pv {

// The SDL calls the program makes, by their names without "SDL_".
#define PV_SDL_CALLS(X)         \
  X(GetError)                   \
  X(SetHint)                    \
  X(SetHintWithPriority)        \
  X(InitSubSystem)              \
  X(QuitSubSystem)              \
  X(GetCurrentAudioDriver)      \
  X(OpenAudioDevice)            \
  X(CloseAudioDevice)           \
  X(PauseAudioDevice)           \
  X(LockAudioDevice)            \
  X(UnlockAudioDevice)          \
  X(RWFromFile)                 \
  X(RWFromConstMem)             \
  X(RWsize)                     \
  X(RWtell)                     \
  X(RWseek)                     \
  X(RWread)                     \
  X(RWclose)                    \
  X(LoadWAV_RW)                 \
  X(FreeWAV)                    \
  X(BuildAudioCVT)              \
  X(ConvertAudio)               \
  X(PumpEvents)                 \
  X(PeepEvents)                 \
  X(JoystickGetDeviceInstanceID) \
  X(IsGameController)           \
  X(GameControllerOpen)         \
  X(GameControllerClose)        \
  X(GameControllerGetJoystick)  \
  X(JoystickOpen)               \
  X(JoystickClose)              \
  X(JoystickPath)

struct SdlCalls {
#define PV_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
  PV_SDL_CALLS(PV_SDL_MEMBER)
#undef PV_SDL_MEMBER
};

// The library's calls, opened on the first request; nullptr when the library or one of its
// calls cannot be found (said once in the log: sound and game controllers are then off).
const SdlCalls* Sdl();

}  // namespace pv
