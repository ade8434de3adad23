// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the program and the students, as the core reaches them: whole files read and
// written, folders listed and made. Every file the core touches goes through this service, so
// that a test can make any step fail and a port can keep the files its own way.
//
// The data folder may be a shared folder that others can write to, so nothing there is
// trusted: a name is never followed when it is a link, a read waits on no FIFO or device and
// takes no more than its limit, and a new file is always a file made anew, never one that
// was already there.

#include <cstddef>
#include <string>
#include <vector>

#include "base/file_operations.h"

namespace pv {

// Safe to use from any thread.
class Files {
 public:
  virtual ~Files() = default;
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
                                 const std::string& cutOff) = 0;
  // The names in a folder, each with what stands at it (a link is not followed); an empty
  // folder name is the working folder.
  virtual FileStatus List(const std::string& folder, std::vector<FolderEntry>& entries) = 0;
  virtual FileKind Kind(const std::string& path, Links links) = 0;
  // The first `count` bytes of a regular file, all of a shorter one; for the program's own
  // media, so a link is followed.
  virtual FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) = 0;
  // Makes the folder and every missing folder above it.
  virtual FileStatus MakeFolders(const std::string& path) = 0;
  // Makes one folder in a folder that is there; a folder already at the name is no error.
  virtual FileStatus MakeFolder(const std::string& path) = 0;
  // Removes a file, or a folder with all it holds; a link, also one inside the folder, is
  // removed itself, never what it leads to. Nothing at the name is no error.
  virtual FileStatus RemoveAll(const std::string& path) = 0;
  // Makes the folder the working folder, where names without a folder are found.
  virtual FileStatus EnterFolder(const std::string& folder) = 0;
  // The longest name of a file that the folder's file system takes.
  virtual std::size_t LongestName(const std::string& folder) = 0;
};

}  // namespace pv
