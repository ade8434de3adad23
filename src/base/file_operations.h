// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's file operations, on which the desktop's files service (and the tests' fake of
// it) are built, and what their callers are told. They work with whole files and make every
// change durable before they report success.
//
// The data folder may be a shared folder that others can write to, so nothing there is
// trusted: a name is never followed when it is a link, a read waits on no FIFO or device and
// takes no more than its limit, and a new file is always a file made anew, never one that
// was already there.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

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
  std::string reason = {};              // the system's own words, when it refused ("Permission denied")
  bool Ok() const { return error.empty(); }
};

// What stands at a name.
enum class FileKind {
  Missing,
  Unknown,  // what stands there, if anything, cannot be found out (no permission to look)
  Regular,
  Folder,
  Other,  // a link (when not followed), a FIFO, a device, a socket
};

// Something is known to stand at the name.
inline bool StandsThere(FileKind kind) { return kind != FileKind::Missing && kind != FileKind::Unknown; }

// Whether a link at the name is looked through to what it points to.
enum class Links { NotFollowed, Followed };

struct FolderEntry {
  std::string name;
  FileKind kind = FileKind::Missing;  // of the name itself: a link is Other
};

namespace posix {

// The operations of the files service (platform/files.h), each as that promises it.
FileStatus Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes);
FileStatus WriteDurably(const std::string& path, const std::string& bytes);
FileStatus Replace(const std::string& from, const std::string& to);
FileStatus Remove(const std::string& path);
FileStatus AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                       const std::string& cutOff);
FileStatus List(const std::string& folder, std::vector<FolderEntry>& entries);
FileKind Kind(const std::string& path, Links links);
FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes);
FileStatus MakeFolders(const std::string& path);
FileStatus MakeFolder(const std::string& path);
FileStatus RemoveAll(const std::string& path);
FileStatus EnterFolder(const std::string& folder);
// 255 when the file system does not say.
std::size_t LongestName(const std::string& folder);

}  // namespace posix

// open(2), closed on exec, and again when a signal interrupted it; -1 and errno as open's.
int OpenRetrying(const char* path, int flags, mode_t mode = 0);

// "4 KB", "64 MB": a limit as the teacher is told it.
std::string SizeText(std::size_t bytes);

// The texts of the two faults a read tells apart.
std::string NotRegularFileText(const std::string& path);
std::string TooLargeText(const std::string& path, std::size_t limit);

}  // namespace pv
