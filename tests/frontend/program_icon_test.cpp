// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: every size of the program's icon beside its media folder, read without
// loading Qt's image plugins (they would bring libraries the program has no other use for).

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/front_end.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

bool ImagePluginLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/imageformats/") != std::string::npos) return true;
  }
  return false;
}

TEST(ProgramIcon, EverySizeBesideTheMediaFolderIsReadWithNoImagePlugin) {
  if (!fs::is_directory(PV_BUILT_ICONS)) GTEST_SKIP() << "built without its media";
  const test::TempFolder folder;
  fs::create_directories(folder.path / "parvendal");
  fs::copy(PV_BUILT_ICONS, folder.path / "icons", fs::copy_options::recursive);
  std::vector<int> expected;
  for (const fs::directory_entry& size : fs::directory_iterator(folder.path / "icons/hicolor")) {
    expected.push_back(std::stoi(size.path().filename().string()));  // "48x48"
  }
  std::sort(expected.begin(), expected.end());
  ASSERT_GE(expected.size(), 3u);

  GiveTheProgramItsIcon((folder.path / "parvendal").string());

  std::vector<int> shown;
  for (const QSize& size : QApplication::windowIcon().availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    shown.push_back(size.width());
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(ImagePluginLoaded());
}

}  // namespace
}  // namespace pv
