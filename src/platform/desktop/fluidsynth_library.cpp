// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/fluidsynth_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/desktop/standard_error_log.h"

namespace pv {

namespace {

const FluidSynthCalls* Open() {
  // The library the program was built against, by its ABI name.
  void* library = dlopen(PV_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    DesktopLog().Write(LogLevel::Warning, std::string(PV_FLUIDSYNTH_SONAME) + " cannot be opened (" + dlerror() + "); music is off.");
    return nullptr;
  }
  static FluidSynthCalls calls;
  bool complete = true;
#define PV_FLUIDSYNTH_RESOLVE(name)                                                                            \
  calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, #name));                                 \
  if (!calls.name) {                                                                                           \
    DesktopLog().Write(LogLevel::Warning, std::string(PV_FLUIDSYNTH_SONAME) + " has no " #name "; music is off."); \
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
