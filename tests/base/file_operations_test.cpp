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
#include <map>
#include <sstream>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

TEST(FileOperations, AReadTakesARegularFileUpToItsLimitAndNothingElse) {
  test::TempFolder folder;
  std::ofstream(folder.path / "four.txt", std::ios::binary) << "four";
  std::ofstream(folder.path / "outside.txt", std::ios::binary) << "outside";
  fs::create_symlink(folder.path / "outside.txt", folder.path / "link.txt");
  ASSERT_EQ(::mkfifo((folder.path / "fifo").c_str(), 0666), 0);
  fs::create_directory(folder.path / "folder");

  bool exists = false;
  std::string bytes;
  EXPECT_TRUE(posix::Read(folder.In("four.txt"), 4, exists, bytes).Ok());
  EXPECT_TRUE(exists);
  EXPECT_EQ(bytes, "four");

  const FileStatus tooLarge = posix::Read(folder.In("four.txt"), 3, exists, bytes);
  EXPECT_EQ(tooLarge.fault, FileFault::TooLarge);
  EXPECT_EQ(tooLarge.error, folder.In("four.txt") + " is larger than 3 bytes, the most it may be, and is not read");
  EXPECT_EQ(bytes, "");

  for (const char* name : {"link.txt", "fifo", "folder"}) {
    const FileStatus refused = posix::Read(folder.In(name), 1024, exists, bytes);
    EXPECT_EQ(refused.fault, FileFault::NotRegularFile) << name;
    EXPECT_EQ(refused.error, folder.In(name) + " is not a regular file and is left alone");
    EXPECT_TRUE(exists) << name;
  }

  EXPECT_TRUE(posix::Read(folder.In("missing"), 1024, exists, bytes).Ok());
  EXPECT_FALSE(exists);
}

TEST(FileOperations, ANewFileReplacesALinkAtItsNameAndLeavesWhatItPointsTo) {
  test::TempFolder folder;
  std::ofstream(folder.path / "outside.txt", std::ios::binary) << "outside";
  fs::create_symlink(folder.path / "outside.txt", folder.path / "Ann.sta.new");
  fs::create_symlink(folder.path / "outside.txt", folder.path / "Ann.sta");
  EXPECT_TRUE(posix::WriteDurably(folder.In("Ann.sta.new"), "record").Ok());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "Ann.sta.new")));
  EXPECT_TRUE(posix::Replace(folder.In("Ann.sta.new"), folder.In("Ann.sta")).Ok());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path / "Ann.sta")));
  EXPECT_EQ(ReadBytes(folder.path / "Ann.sta"), "record");
  EXPECT_EQ(ReadBytes(folder.path / "outside.txt"), "outside");
  EXPECT_EQ(SizeText(4 * 1024), "4 KB");
  EXPECT_EQ(SizeText(64 * 1024 * 1024), "64 MB");
}

TEST(FileOperations, AFolderIsListedWithWhatStandsAtEachNameAndNoLinkIsFollowed) {
  test::TempFolder folder;
  std::ofstream(folder.path / "Ann.lgn", std::ios::binary) << "x";
  fs::create_symlink(folder.path / "Ann.lgn", folder.path / "link.lgn");
  fs::create_symlink(folder.path / "gone", folder.path / "dangling.lgn");
  fs::create_directory(folder.path / "inner");
  ASSERT_EQ(::mkfifo((folder.path / "fifo").c_str(), 0666), 0);

  std::vector<FolderEntry> entries;
  ASSERT_TRUE(posix::List(folder.path.string(), entries).Ok());
  std::map<std::string, FileKind> listed;
  for (const FolderEntry& e : entries) listed[e.name] = e.kind;
  const std::map<std::string, FileKind> expected = {{"Ann.lgn", FileKind::Regular}, {"link.lgn", FileKind::Other},
                                                    {"dangling.lgn", FileKind::Other}, {"inner", FileKind::Folder},
                                                    {"fifo", FileKind::Other}};
  EXPECT_EQ(listed, expected) << "no \".\" or \"..\"";

  const FileStatus missing = posix::List(folder.In("none"), entries);
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.reason, "No such file or directory");
  EXPECT_TRUE(entries.empty());

  const struct {
    const char* name;
    FileKind notFollowed, followed;
  } kinds[] = {
      {"Ann.lgn", FileKind::Regular, FileKind::Regular},   {"link.lgn", FileKind::Other, FileKind::Regular},
      {"dangling.lgn", FileKind::Other, FileKind::Missing}, {"inner", FileKind::Folder, FileKind::Folder},
      {"none", FileKind::Missing, FileKind::Missing},       {"Ann.lgn/below", FileKind::Missing, FileKind::Missing},
  };
  for (const auto& k : kinds) {
    EXPECT_EQ(posix::Kind(folder.In(k.name), Links::NotFollowed), k.notFollowed) << k.name;
    EXPECT_EQ(posix::Kind(folder.In(k.name), Links::Followed), k.followed) << k.name;
  }
}

TEST(FileOperations, FoldersAreMadeWithThoseAboveThem) {
  test::TempFolder folder;
  EXPECT_TRUE(posix::MakeFolders(folder.In("a/b/c")).Ok());
  EXPECT_TRUE(fs::is_directory(folder.path / "a/b/c"));
  EXPECT_TRUE(posix::MakeFolders(folder.In("a/b/c/")).Ok()) << "one that is there already";
  std::ofstream(folder.path / "file", std::ios::binary) << "x";
  EXPECT_FALSE(posix::MakeFolders(folder.In("file")).Ok());
  EXPECT_FALSE(posix::MakeFolders(folder.In("file/d")).Ok());
  EXPECT_FALSE(posix::EnterFolder(folder.In("file")).Ok());
}

TEST(FileOperations, TheBeginningOfAFileIsReadThroughALinkButNotFromAFifo) {
  test::TempFolder folder;
  std::ofstream(folder.path / "sound.wav", std::ios::binary) << "RIFF....WAVE";
  fs::create_symlink(folder.path / "sound.wav", folder.path / "link.wav");
  ASSERT_EQ(::mkfifo((folder.path / "fifo.wav").c_str(), 0666), 0);
  bool exists = false;
  std::string bytes;
  EXPECT_TRUE(posix::ReadBeginning(folder.In("link.wav"), 4, exists, bytes).Ok());
  EXPECT_EQ(bytes, "RIFF");
  EXPECT_TRUE(posix::ReadBeginning(folder.In("sound.wav"), 100, exists, bytes).Ok());
  EXPECT_EQ(bytes, "RIFF....WAVE");
  EXPECT_EQ(posix::ReadBeginning(folder.In("fifo.wav"), 4, exists, bytes).fault, FileFault::NotRegularFile);
  EXPECT_TRUE(posix::ReadBeginning(folder.In("none.wav"), 4, exists, bytes).Ok());
  EXPECT_FALSE(exists);
}

// The limit is the most that is read, whatever the file's size says: the whole of a file
// larger than a first guess, the limit's worth of a larger one, and a file that tells no size.
TEST(FileOperations, TheBeginningOfAFileIsWhatItHoldsUpToTheLimit) {
  test::TempFolder folder;
  std::string large(100'000, 'a');
  for (std::size_t i = 0; i < large.size(); i += 7) large[i] = static_cast<char>('0' + i % 10);
  std::ofstream(folder.path / "large", std::ios::binary) << large;
  bool exists = false;
  std::string bytes;
  ASSERT_TRUE(posix::ReadBeginning(folder.In("large"), 1'000'000, exists, bytes).Ok());
  EXPECT_EQ(bytes, large);
  ASSERT_TRUE(posix::ReadBeginning(folder.In("large"), 60'000, exists, bytes).Ok());
  EXPECT_EQ(bytes, large.substr(0, 60'000));
  ASSERT_TRUE(posix::ReadBeginning("/proc/self/status", 1'000'000, exists, bytes).Ok());
  EXPECT_NE(bytes.find("VmRSS"), std::string::npos);
}

}  // namespace
}  // namespace pv
