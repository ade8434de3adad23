// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few file operations the statistics writer needs, behind an interface so that tests can
// make each of them fail in turn. The system's version works with whole files and makes every
// change durable before it reports success.

#include <string>

namespace pv {

// The outcome of one file operation: no error text means it succeeded.
struct FileStatus {
  std::string error;
  bool Ok() const { return error.empty(); }
};

class FileOperations {
 public:
  virtual ~FileOperations() = default;
  // Reads a whole file. A file that is not there is no error: `exists` is then false.
  virtual FileStatus Read(const std::string& path, bool& exists, std::string& bytes) = 0;
  // Creates or empties the file, writes the bytes, and returns once they are on the disk.
  virtual FileStatus WriteDurably(const std::string& path, const std::string& bytes) = 0;
  // Puts the file `from` in the place of `to` in one step, durably.
  virtual FileStatus Replace(const std::string& from, const std::string& to) = 0;
  // Removes a file; a file that is not there is no error.
  virtual FileStatus Remove(const std::string& path) = 0;
  // Adds whole CRLF lines at the end of a text file, never touching what it holds: the
  // heading first when the file is new or empty; when its last line was cut off (a crash in
  // an earlier append), first `cutOff` and a line end, so that the cut line cannot pass for a
  // whole one (with a double quote before them when the cut line has an odd number of them).
  // Returns once the lines are on the disk.
  virtual FileStatus AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                                 const std::string& cutOff = {});
};

FileOperations& SystemFileOperations();

}  // namespace pv
