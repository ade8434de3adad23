// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A throw-away copy of the built program folder, for the benchmarks that start the program:
// its default student gets the settings given (a calibrated speed, so no first calibration).
// The program's icons are copied beside it, where the build and the installed program have
// them (the window's icon is looked for there before the desktop's icon theme).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "students/student_settings.h"

namespace pv::bench {

class ProgramFolderCopy {
 public:
  explicit ProgramFolderCopy(const StudentSettings& teacher)
      : root_(std::filesystem::temp_directory_path() / ("pv-bench-" + std::to_string(getpid()))), path_(root_ / "parvendal") {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    std::filesystem::copy(PV_PROGRAM_DIR, path_, std::filesystem::copy_options::recursive);
    const std::filesystem::path icons = std::filesystem::path(PV_PROGRAM_DIR) / ".." / "icons";
    if (std::filesystem::is_directory(icons)) {
      std::filesystem::copy(icons, root_ / "icons", std::filesystem::copy_options::recursive);
    }
    std::ofstream(path_ / "teacher.lgn", std::ios::binary) << FormatStudentSettings(teacher);
  }
  ~ProgramFolderCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ProgramFolderCopy(const ProgramFolderCopy&) = delete;
  ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

}  // namespace pv::bench
