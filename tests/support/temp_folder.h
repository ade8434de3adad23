// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of one test's own in the system's temporary folder, removed with all it holds when
// the test is done. Its name is unique, so test programs running at the same time never share
// one, and has spaces, as a teacher's home folder may.

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace pv::test {

struct TempFolder {
  TempFolder() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("pv test folder " + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string In(const std::string& name) const { return (path / name).string(); }

  std::filesystem::path path;
};

}  // namespace pv::test
