// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sound_file_library.h"

#include <dlfcn.h>

namespace pv {

SoundFileLibrary OpenSoundFileLibrary(const std::string& name) {
  SoundFileLibrary opened;
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    opened.problem = name + " cannot be opened: " + (why ? why : "no reason given");
    return opened;
  }
  SoundFileCalls calls;
  std::string missing;
#define PV_SNDFILE_RESOLVE(call)                                                  \
  calls.call = reinterpret_cast<decltype(calls.call)>(dlsym(library, #call));     \
  if (!calls.call) missing += std::string(missing.empty() ? "" : ", ") + #call;
  PV_SNDFILE_CALLS(PV_SNDFILE_RESOLVE)
#undef PV_SNDFILE_RESOLVE
  // The library stays open for the program's life, like every library it loads itself.
  if (!missing.empty()) {
    opened.problem = name + " has no " + missing;
    return opened;
  }
  opened.calls = calls;
  return opened;
}

const SoundFileLibrary& SoundFiles() {
  // Thread-safe: the first caller opens it, any other waits for that.
  static const SoundFileLibrary library = OpenSoundFileLibrary(PV_SNDFILE_SONAME);
  return library;
}

}  // namespace pv
