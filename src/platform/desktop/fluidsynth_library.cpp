// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/fluidsynth_library.h"

#include <vector>

#include "platform/desktop/shared_library.h"

namespace pv {

namespace {

const FluidSynthCalls* Open() {
#define PV_FLUIDSYNTH_NAME(name) #name,
  static constexpr const char* kNames[] = {PV_FLUIDSYNTH_CALLS(PV_FLUIDSYNTH_NAME)};
#undef PV_FLUIDSYNTH_NAME
  // The library the program was built against, by its ABI name.
  const std::vector<void*> found = OpenLibraryCalls(PV_FLUIDSYNTH_SONAME, kNames, "music is off");
  if (found.empty()) return nullptr;
  static FluidSynthCalls calls;
  std::size_t next = 0;
#define PV_FLUIDSYNTH_SET(name) calls.name = reinterpret_cast<decltype(calls.name)>(found[next++]);
  PV_FLUIDSYNTH_CALLS(PV_FLUIDSYNTH_SET)
#undef PV_FLUIDSYNTH_SET
  return &calls;
}

}  // namespace

const FluidSynthCalls* FluidSynth() {
  static const FluidSynthCalls* const calls = Open();
  return calls;
}

}  // namespace pv
