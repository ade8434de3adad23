// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

namespace pv {

namespace {

class NoFilesHere final : public Files {
 public:
  FileStatus Read(const std::string&, std::size_t, bool& exists, std::string& bytes) override {
    exists = false;
    bytes.clear();
    return {};
  }
  FileStatus WriteDurably(const std::string& path, const std::string&) override { return Refused("create", path); }
  FileStatus Replace(const std::string&, const std::string& to) override { return Refused("rename to", to); }
  FileStatus Remove(const std::string&) override { return {}; }
  FileStatus AppendLines(const std::string& path, const std::string&, const std::string&, const std::string&) override {
    return Refused("append to", path);
  }
  FileStatus List(const std::string&, std::vector<FolderEntry>& entries) override {
    entries.clear();
    return {};
  }
  FileKind Kind(const std::string&, Links) override { return FileKind::Missing; }
  FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) override {
    return Read(path, count, exists, bytes);
  }
  FileStatus MakeFolders(const std::string& path) override { return Refused("make the folder", path); }
  FileStatus MakeFolder(const std::string& path) override { return Refused("make the folder", path); }
  FileStatus RemoveAll(const std::string&) override { return {}; }
  FileStatus EnterFolder(const std::string& folder) override { return Refused("enter the folder", folder); }
  std::size_t LongestName(const std::string&) override { return 255; }

 private:
  static FileStatus Refused(const std::string& what, const std::string& path) {
    return {"Cannot " + what + " " + path + ": no files are kept here"};
  }
};

}  // namespace

Files& NoFiles() {
  static NoFilesHere none;
  return none;
}

}  // namespace pv
