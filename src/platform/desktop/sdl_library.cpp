// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/sdl_library.h"

#include <vector>

#include "platform/desktop/shared_library.h"

namespace pv {

namespace {

const SdlCalls* Open() {
#define PV_SDL_NAME(name) "SDL_" #name,
  static constexpr const char* kNames[] = {PV_SDL_CALLS(PV_SDL_NAME)};
#undef PV_SDL_NAME
  // The library the program was built against, by its ABI name.
  const std::vector<void*> found = OpenLibraryCalls(PV_SDL2_SONAME, kNames, "sound and game controllers are off");
  if (found.empty()) return nullptr;
  static SdlCalls calls;
  std::size_t next = 0;
#define PV_SDL_SET(name) calls.name = reinterpret_cast<decltype(calls.name)>(found[next++]);
  PV_SDL_CALLS(PV_SDL_SET)
#undef PV_SDL_SET
  return &calls;
}

}  // namespace

const SdlCalls* Sdl() {
  static const SdlCalls* const calls = Open();
  return calls;
}

}  // namespace pv
