// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few file operations the students' files need, behind an interface so that tests can
// make each of them fail in turn. The system's version works with whole files and makes every
// change durable before it reports success.
//
// The data folder may be a shared folder that others can write to, so nothing there is
// trusted: a name is never followed when it is a link, a read waits on no FIFO or device and
// takes no more than its limit, and a new file is always a file made anew, never one that
// was already there.

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace pv {

// Why an operation failed, where the caller tells one reason from another.
enum class FileFault {
  Failed,          // the system refused (the text says why)
  NotRegularFile,  // a link, a folder, a FIFO or a device stands at the name
  TooLarge,        // larger than the read's limit
};

// The outcome of one file operation: no error text means it succeeded.
struct FileStatus {
  std::string error;
  FileFault fault = FileFault::Failed;  // only when it failed
  bool Ok() const { return error.empty(); }
};

class FileOperations {
 public:
  virtual ~FileOperations() = default;
  // Reads a whole regular file of at most `limit` bytes. A file that is not there is no
  // error: `exists` is then false. Anything else at the name (a link, even one to a regular
  // file, a folder, a FIFO, a device) is not read: NotRegularFile, "<path> is not a regular
  // file and is left alone". A larger file is not read either: TooLarge, with the limit.
  virtual FileStatus Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) = 0;
  // Makes a new file at `path` (whatever stood there is removed first, a link is never
  // followed), writes the bytes, and returns once they are on the disk.
  virtual FileStatus WriteDurably(const std::string& path, const std::string& bytes) = 0;
  // Puts the file `from` in the place of `to` in one step, durably. A link at `to` is
  // replaced, never its target.
  virtual FileStatus Replace(const std::string& from, const std::string& to) = 0;
  // Removes a file (a link itself, never its target); a file that is not there is no error.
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

// open(2), closed on exec, and again when a signal interrupted it; -1 and errno as open's.
int OpenRetrying(const char* path, int flags, mode_t mode = 0);

// "4 KB", "64 MB": a limit as the teacher is told it.
std::string SizeText(std::size_t bytes);

// The texts of the two faults a read tells apart.
std::string NotRegularFileText(const std::string& path);
std::string TooLargeText(const std::string& path, std::size_t limit);

}  // namespace pv
