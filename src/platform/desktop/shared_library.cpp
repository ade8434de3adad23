// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/shared_library.h"

#include <dlfcn.h>

#include "platform/desktop/standard_error_log.h"

namespace pv {

std::vector<void*> OpenLibraryCalls(const char* soname, std::span<const char* const> calls, const std::string& off) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    DesktopLog().Write(LogLevel::Warning, std::string(soname) + " cannot be opened (" + dlerror() + "); " + off + ".");
    return {};
  }
  std::vector<void*> found;
  std::string missing;
  for (const char* name : calls) {
    found.push_back(dlsym(library, name));
    if (!found.back()) missing += (missing.empty() ? "" : ", ") + std::string(name);
  }
  if (!missing.empty()) {
    DesktopLog().Write(LogLevel::Warning, std::string(soname) + " has no " + missing + "; " + off + ".");
    return {};
  }
  return found;
}

}  // namespace pv
