// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's file operations in a folder that others can write to: a read takes a regular
// file of at most its limit and nothing else; a new file is made anew, never written through
// what stood at its name.

#include "base/file_operations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

TEST(FileOperations, AReadTakesARegularFileUpToItsLimitAndNothingElse) {
  test::TempFolder folder;
  FileOperations& files = SystemFileOperations();
  std::ofstream(folder.path / "four.txt", std::ios::binary) << "four";
  std::ofstream(folder.path / "outside.txt", std::ios::binary) << "outside";
  fs::create_symlink(folder.path / "outside.txt", folder.path / "link.txt");
  ASSERT_EQ(::mkfifo((folder.path / "fifo").c_str(), 0666), 0);
  fs::create_directory(folder.path / "folder");

  bool exists = false;
  std::string bytes;
  EXPECT_TRUE(files.Read(folder.In("four.txt"), 4, exists, bytes).Ok());
  EXPECT_TRUE(exists);
  EXPECT_EQ(bytes, "four");

  const FileStatus tooLarge = files.Read(folder.In("four.txt"), 3, exists, bytes);
  EXPECT_EQ(tooLarge.fault, FileFault::TooLarge);
  EXPECT_EQ(tooLarge.error, folder.In("four.txt") + " is larger than 3 bytes, the most it may be, and is not read");
  EXPECT_EQ(bytes, "");

  for (const char* name : {"link.txt", "fifo", "folder"}) {
    const FileStatus refused = files.Read(folder.In(name), 1024, exists, bytes);
    EXPECT_EQ(refused.fault, FileFault::NotRegularFile) << name;
    EXPECT_EQ(refused.error, folder.In(name) + " is not a regular file and is left alone");
    EXPECT_TRUE(exists) << name;
  }

  EXPECT_TRUE(files.Read(folder.In("missing"), 1024, exists, bytes).Ok());
  EXPECT_FALSE(exists);
}

TEST(FileOperations, ANewFileReplacesALinkAtItsNameAndLeavesWhatItPointsTo) {
  test::TempFolder folder;
  FileOperations& files = SystemFileOperations();
  std::ofstream(folder.path / "outside.txt", std::ios::binary) << "outside";
  fs::create_symlink(folder.path / "outside.txt", folder.path / "Ann.sta.new");
  fs::create_symlink(folder.path / "outside.txt", folder.path / "Ann.sta");
  EXPECT_TRUE(files.WriteDurably(folder.In("Ann.sta.new"), "record").Ok());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "Ann.sta.new")));
  EXPECT_TRUE(files.Replace(folder.In("Ann.sta.new"), folder.In("Ann.sta")).Ok());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "Ann.sta")));
  EXPECT_EQ(ReadBytes(folder.path / "Ann.sta"), "record");
  EXPECT_EQ(ReadBytes(folder.path / "outside.txt"), "outside");
  EXPECT_EQ(SizeText(4 * 1024), "4 KB");
  EXPECT_EQ(SizeText(64 * 1024 * 1024), "64 MB");
}

}  // namespace
}  // namespace pv
