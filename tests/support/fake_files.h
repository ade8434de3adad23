// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's files, in whatever folders a test uses, with any operation made to fail: the
// Nth write, the rename, the sync, the listing of a folder.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace pv::test {

enum class FileStep { Read, Write, Replace, Remove, Append, List, Kind, ReadBeginning, MakeFolders, MakeFolder, RemoveAll, EnterFolder };

// The steps that change what is on the disk.
bool Changes(FileStep step);

// How an operation made to fail fails.
enum class Injected {
  Before,  // before it takes effect; a write or an append leaves half its bytes
  After,   // once it took effect (a sync that failed)
  Stop,    // the program is killed in it before it takes effect: ProgramStopped is thrown
};

struct ProgramStopped {};

class FakeFiles : public Files {
 public:
  // Every operation but LongestName is numbered from 0 in the order made. The operations for
  // which this says so fail as `how` says; none when it is empty.
  std::function<bool(FileStep step, const std::string& path, int number)> fails;
  Injected how = Injected::Before;
  std::string error = "injected failure";
  // Told of each operation before it is made.
  std::function<void(FileStep step, const std::string& path)> watch;
  // The longest file name, when the test sets one; else the file system's.
  std::size_t longestName = 0;

  // The operation numbered `n` fails; with `onward`, every change after it fails too, as in
  // a folder that turned read-only (reading still works).
  void FailAt(int n, Injected injected = Injected::Before, bool onward = false);
  // Every operation of this step on a path that contains `pathPart` fails.
  void FailEvery(FileStep step, const std::string& pathPart = "", Injected injected = Injected::Before);
  int Count() const { return count_; }

  FileStatus Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) override;
  FileStatus WriteDurably(const std::string& path, const std::string& bytes) override;
  FileStatus Replace(const std::string& from, const std::string& to) override;
  FileStatus Remove(const std::string& path) override;
  FileStatus AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                         const std::string& cutOff) override;
  FileStatus List(const std::string& folder, std::vector<FolderEntry>& entries) override;
  FileKind Kind(const std::string& path, Links links) override;
  FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) override;
  FileStatus MakeFolders(const std::string& path) override;
  FileStatus MakeFolder(const std::string& path) override;
  FileStatus RemoveAll(const std::string& path) override;
  FileStatus EnterFolder(const std::string& folder) override;
  std::size_t LongestName(const std::string& folder) override;

 private:
  // Numbers the operation; true when it is to fail.
  bool Hit(FileStep step, const std::string& path);
  // Fails as `how` says; `partly` leaves what a failure before the end leaves, `whole` makes
  // the operation.
  FileStatus Fail(const std::function<void()>& partly, const std::function<void()>& whole);
  std::atomic<int> count_ = 0;
};

}  // namespace pv::test
