// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/shared_library.h"

#include "base/opened_library.h"
#include "platform/desktop/standard_error_log.h"

namespace pv {

std::vector<void*> OpenLibraryCalls(const char* soname, std::span<const char* const> calls, const std::string& off) {
  const OpenedLibrary library = OpenLibrary(soname, calls);
  if (!library.opened) {
    DesktopLog().Write(LogLevel::Warning, std::string(soname) + " cannot be opened (" + library.whyNot + "); " + off + ".");
    return {};
  }
  if (!library.Complete()) {
    DesktopLog().Write(LogLevel::Warning, std::string(soname) + " has no " + library.MissingNames() + "; " + off + ".");
    return {};
  }
  return library.calls;
}

}  // namespace pv
