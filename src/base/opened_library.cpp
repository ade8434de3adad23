// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/opened_library.h"

#include <dlfcn.h>

namespace pv {

std::string OpenedLibrary::MissingNames() const {
  std::string names;
  for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
  return names;
}

OpenedLibrary OpenLibrary(const std::string& name, std::span<const char* const> calls) {
  OpenedLibrary library;
  void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    library.whyNot = why ? why : "no reason given";
    return library;
  }
  library.opened = true;
  for (const char* call : calls) {
    library.calls.push_back(dlsym(handle, call));
    if (!library.calls.back()) library.missing.emplace_back(call);
  }
  return library;
}

}  // namespace pv
