// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/fluidsynth_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace pv {

namespace {

const FluidSynthCalls* Open() {
  // The library the program was built against, by its ABI name.
  void* library = dlopen(PV_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "Parvendal: %s cannot be opened (%s); music is off.\n", PV_FLUIDSYNTH_SONAME, dlerror());
    return nullptr;
  }
  static FluidSynthCalls calls;
  bool complete = true;
#define PV_FLUIDSYNTH_RESOLVE(name)                                                                            \
  calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, #name));                                 \
  if (!calls.name) {                                                                                           \
    std::fprintf(stderr, "Parvendal: %s has no %s; music is off.\n", PV_FLUIDSYNTH_SONAME, #name);              \
    complete = false;                                                                                          \
  }
  PV_FLUIDSYNTH_CALLS(PV_FLUIDSYNTH_RESOLVE)
#undef PV_FLUIDSYNTH_RESOLVE
  // The library stays open for the program's life: a synthesiser call may still be running
  // on a thread that was given up.
  return complete ? &calls : nullptr;
}

}  // namespace

const FluidSynthCalls* FluidSynth() {
  static std::once_flag once;
  static const FluidSynthCalls* calls = nullptr;
  std::call_once(once, [] { calls = Open(); });
  return calls;
}

}  // namespace pv
