// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress_window_module.h"

#include "base/opened_library.h"

#include <QCoreApplication>
#include <filesystem>

// Resolved only where the window's code is linked into the program.
extern "C" QDialog* pv_make_progress_window(pv::Context& cx, const std::string& student, QWidget* parent)
    __attribute__((weak));

namespace pv {

std::vector<std::string> ProgressWindowModulePlaces(const std::string& executableFolder) {
  const std::filesystem::path folder(executableFolder);
  return {(folder / kProgressWindowModuleName).string(),
          (folder / PV_PROGRESS_MODULE_FROM_BIN / kProgressWindowModuleName).lexically_normal().string()};
}

ProgressWindowModule OpenProgressWindowModule(const std::vector<std::string>& places) {
  ProgressWindowModule module;
  for (const std::string& place : places) {
    std::error_code failed;
    if (!std::filesystem::is_regular_file(place, failed)) continue;
    // A module that does not fit the program fails here, not in the middle of the window.
    const char* const maker[] = {kProgressWindowMakerName};
    const OpenedLibrary library = OpenLibrary(place, maker);
    if (!library.opened) {
      module.problem = library.whyNot;
    } else if (!library.Complete()) {
      module.problem = place + " has no " + kProgressWindowMakerName;
    } else {
      module.make = reinterpret_cast<ProgressWindowMaker>(library.calls.front());
    }
    return module;
  }
  module.problem = std::string(kProgressWindowModuleName) + " is not in";
  for (std::size_t i = 0; i < places.size(); ++i) {
    module.problem += (i == 0 ? " " : i + 1 == places.size() ? " nor in " : ", ") +
                      std::filesystem::path(places[i]).parent_path().string();
  }
  return module;
}

const ProgressWindowModule& ProgressWindows() {
  static ProgressWindowModule module;
  if (module.make) return module;
  if (pv_make_progress_window) {
    module.make = pv_make_progress_window;
  } else {
    module = OpenProgressWindowModule(ProgressWindowModulePlaces(QCoreApplication::applicationDirPath().toStdString()));
  }
  return module;
}

}  // namespace pv
