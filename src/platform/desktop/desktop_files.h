// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files on the computer's own file systems, through the system's safe operations.

#include "platform/files.h"

namespace pv {

class DesktopFiles final : public Files {
 public:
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
};

}  // namespace pv
