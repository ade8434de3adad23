// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_files.h"

namespace pv::test {

bool Changes(FileStep step) {
  return step == FileStep::Write || step == FileStep::Replace || step == FileStep::Remove || step == FileStep::Append ||
         step == FileStep::MakeFolders || step == FileStep::MakeFolder || step == FileStep::RemoveAll;
}

void FakeFiles::FailAt(int n, Injected injected, bool onward) {
  how = injected;
  fails = [n, onward](FileStep step, const std::string&, int number) {
    return number == n || (onward && number > n && Changes(step));
  };
}

void FakeFiles::FailEvery(FileStep step, const std::string& pathPart, Injected injected) {
  how = injected;
  fails = [step, pathPart](FileStep s, const std::string& path, int) {
    return s == step && path.find(pathPart) != std::string::npos;
  };
}

bool FakeFiles::Hit(FileStep step, const std::string& path) {
  if (watch) watch(step, path);
  const int number = count_++;
  return fails && fails(step, path, number);
}

FileStatus FakeFiles::Fail(const std::function<void()>& partly, const std::function<void()>& whole) {
  switch (how) {
    case Injected::Stop: throw ProgramStopped{};
    case Injected::Before:
      if (partly) partly();
      break;
    case Injected::After: whole(); break;
  }
  return {error, FileFault::Failed, error};
}

FileStatus FakeFiles::Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) {
  if (Hit(FileStep::Read, path)) return Fail({}, [&] { posix::Read(path, limit, exists, bytes); });
  return posix::Read(path, limit, exists, bytes);
}

FileStatus FakeFiles::WriteDurably(const std::string& path, const std::string& bytes) {
  if (Hit(FileStep::Write, path)) {
    return Fail([&] { posix::WriteDurably(path, bytes.substr(0, bytes.size() / 2)); },
                [&] { posix::WriteDurably(path, bytes); });
  }
  return posix::WriteDurably(path, bytes);
}

FileStatus FakeFiles::Replace(const std::string& from, const std::string& to) {
  if (Hit(FileStep::Replace, to)) return Fail({}, [&] { posix::Replace(from, to); });
  return posix::Replace(from, to);
}

FileStatus FakeFiles::Remove(const std::string& path) {
  if (Hit(FileStep::Remove, path)) return Fail({}, [&] { posix::Remove(path); });
  return posix::Remove(path);
}

FileStatus FakeFiles::AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                                  const std::string& cutOff) {
  if (Hit(FileStep::Append, path)) {
    return Fail([&] { posix::AppendLines(path, heading, lines.substr(0, lines.size() / 2), cutOff); },
                [&] { posix::AppendLines(path, heading, lines, cutOff); });
  }
  return posix::AppendLines(path, heading, lines, cutOff);
}

FileStatus FakeFiles::List(const std::string& folder, std::vector<FolderEntry>& entries) {
  if (Hit(FileStep::List, folder)) {
    entries.clear();
    return Fail({}, [&] { posix::List(folder, entries); });
  }
  return posix::List(folder, entries);
}

FileKind FakeFiles::Kind(const std::string& path, Links links) {
  // A look that fails cannot tell what stands there.
  if (Hit(FileStep::Kind, path)) {
    if (how == Injected::Stop) throw ProgramStopped{};
    return FileKind::Unknown;
  }
  return posix::Kind(path, links);
}

FileStatus FakeFiles::ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) {
  if (Hit(FileStep::ReadBeginning, path)) return Fail({}, [&] { posix::ReadBeginning(path, count, exists, bytes); });
  return posix::ReadBeginning(path, count, exists, bytes);
}

FileStatus FakeFiles::MakeFolders(const std::string& path) {
  if (Hit(FileStep::MakeFolders, path)) return Fail({}, [&] { posix::MakeFolders(path); });
  return posix::MakeFolders(path);
}

FileStatus FakeFiles::MakeFolder(const std::string& path) {
  if (Hit(FileStep::MakeFolder, path)) return Fail({}, [&] { posix::MakeFolder(path); });
  return posix::MakeFolder(path);
}

FileStatus FakeFiles::RemoveAll(const std::string& path) {
  if (Hit(FileStep::RemoveAll, path)) return Fail({}, [&] { posix::RemoveAll(path); });
  return posix::RemoveAll(path);
}

FileStatus FakeFiles::EnterFolder(const std::string& folder) {
  if (Hit(FileStep::EnterFolder, folder)) return Fail({}, [&] { posix::EnterFolder(folder); });
  return posix::EnterFolder(folder);
}

std::size_t FakeFiles::LongestName(const std::string& folder) {
  return longestName > 0 ? longestName : posix::LongestName(folder);
}

}  // namespace pv::test
