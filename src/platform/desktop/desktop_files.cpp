// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_files.h"

namespace pv {

FileStatus DesktopFiles::Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) {
  return posix::Read(path, limit, exists, bytes);
}

FileStatus DesktopFiles::WriteDurably(const std::string& path, const std::string& bytes) {
  return posix::WriteDurably(path, bytes);
}

FileStatus DesktopFiles::Replace(const std::string& from, const std::string& to) { return posix::Replace(from, to); }

FileStatus DesktopFiles::Remove(const std::string& path) { return posix::Remove(path); }

FileStatus DesktopFiles::AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                                     const std::string& cutOff) {
  return posix::AppendLines(path, heading, lines, cutOff);
}

FileStatus DesktopFiles::List(const std::string& folder, std::vector<FolderEntry>& entries) {
  return posix::List(folder, entries);
}

FileKind DesktopFiles::Kind(const std::string& path, Links links) { return posix::Kind(path, links); }

FileStatus DesktopFiles::ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) {
  return posix::ReadBeginning(path, count, exists, bytes);
}

FileStatus DesktopFiles::MakeFolders(const std::string& path) { return posix::MakeFolders(path); }

FileStatus DesktopFiles::MakeFolder(const std::string& path) { return posix::MakeFolder(path); }

FileStatus DesktopFiles::RemoveAll(const std::string& path) { return posix::RemoveAll(path); }

FileStatus DesktopFiles::EnterFolder(const std::string& folder) { return posix::EnterFolder(folder); }

std::size_t DesktopFiles::LongestName(const std::string& folder) { return posix::LongestName(folder); }

}  // namespace pv
