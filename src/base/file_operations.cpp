// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_operations.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "base/translation.h"

namespace pv {

namespace {

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  return FileKind::Other;
}

// `what` is a marked text of this file with %1 for the path and %2 for the system's reason.
FileStatus Failed(const char* what, const std::string& path, int error) {
  return {Fill(Translate("Files", what), {path, std::strerror(error)}), FileFault::Failed, std::strerror(error)};
}

// Closes the descriptor when it goes out of scope, unless it was closed already.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// A rename or removal is durable once the folder that holds the name is synced.
FileStatus SyncFolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.get() < 0) return Failed(PV_TEXT("Files", "Cannot open the folder %1: %2"), folder, errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return Failed(PV_TEXT("Files", "Cannot sync the folder %1: %2"), folder, errno);
  return {};
}

FileStatus WriteAll(int fd, const std::string& path, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed(PV_TEXT("Files", "Cannot write %1: %2"), path, errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// What follows the file's last line end: empty when the file ends with one.
FileStatus LastLine(int fd, const std::string& path, off_t size, std::string& tail) {
  tail.clear();
  char buffer[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
    ssize_t n;
    do {
      n = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
    } while (n < 0 && errno == EINTR);
    if (n != end - start) return Failed(PV_TEXT("Files", "Cannot read %1: %2"), path, n < 0 ? errno : EIO);
    for (ssize_t i = n; i-- > 0;) {
      if (buffer[i] == '\n') return {};
      tail.insert(tail.begin(), buffer[i]);
    }
    end = start;
  }
  return {};
}

}  // namespace

namespace posix {

FileStatus Read(const std::string& path, std::size_t limit, bool& exists, std::string& bytes) {
  bytes.clear();
  // Not following a link, and not waiting for a writer when a FIFO stands at the name.
  Descriptor fd(OpenRetrying(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  exists = fd.get() >= 0 || errno != ENOENT;
  if (fd.get() < 0) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP || errno == ENXIO) return {NotRegularFileText(path), FileFault::NotRegularFile};
    return Failed(PV_TEXT("Files", "Cannot open %1: %2"), path, errno);
  }
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Failed(PV_TEXT("Files", "Cannot read %1: %2"), path, errno);
  if (!S_ISREG(status.st_mode)) return {NotRegularFileText(path), FileFault::NotRegularFile};
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return {TooLargeText(path, limit), FileFault::TooLarge};
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    // One byte more than the limit tells a file that grew meanwhile.
    const std::size_t room = limit - std::min(limit, bytes.size());
    const std::size_t wanted = room >= sizeof buffer ? sizeof buffer : room + 1;
    const ssize_t n = ::read(fd.get(), buffer, wanted);
    if (n == 0) return {};
    if (n < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return Failed(PV_TEXT("Files", "Cannot read %1: %2"), path, errno);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      bytes.clear();
      return {TooLargeText(path, limit), FileFault::TooLarge};
    }
  }
}

FileStatus WriteDurably(const std::string& path, const std::string& bytes) {
  // Made anew, exclusively: a link or a file that another user put at the name is removed,
  // never written through.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failed(PV_TEXT("Files", "Cannot create %1: %2"), path, errno);
  Descriptor fd(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666));
  if (fd.get() < 0) return Failed(PV_TEXT("Files", "Cannot create %1: %2"), path, errno);
  if (FileStatus written = WriteAll(fd.get(), path, bytes); !written.Ok()) return written;
  if (::fsync(fd.get()) != 0) return Failed(PV_TEXT("Files", "Cannot write to the disk %1: %2"), path, errno);
  if (fd.Close() != 0) return Failed(PV_TEXT("Files", "Cannot close %1: %2"), path, errno);
  return {};
}

FileStatus Replace(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return {Fill(Translate("Files", "Cannot rename %1 to %2: %3"), {from, to, std::strerror(errno)})};
  }
  return SyncFolderOf(to);
}

FileStatus AppendLines(const std::string& path, const std::string& heading, const std::string& lines,
                       const std::string& cutOff) {
  Descriptor fd(OpenRetrying(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666));
  if (fd.get() < 0 && (errno == ELOOP || errno == ENXIO)) return {NotRegularFileText(path), FileFault::NotRegularFile};
  if (fd.get() < 0) return Failed(PV_TEXT("Files", "Cannot open %1: %2"), path, errno);
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return Failed(PV_TEXT("Files", "Cannot look at %1: %2"), path, errno);
  if (!S_ISREG(st.st_mode)) return {NotRegularFileText(path), FileFault::NotRegularFile};
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  std::string bytes;
  if (st.st_size == 0) {
    bytes = heading;
  } else {
    std::string tail;
    if (FileStatus read = LastLine(fd.get(), path, st.st_size, tail); !read.Ok()) return read;
    if (!tail.empty()) {
      if (std::count(tail.begin(), tail.end(), '"') % 2 == 1) bytes += '"';
      bytes += cutOff + "\r\n";
    }
  }
  bytes += lines;
  if (FileStatus written = WriteAll(fd.get(), path, bytes); !written.Ok()) return written;
  if (::fsync(fd.get()) != 0) return Failed(PV_TEXT("Files", "Cannot write to the disk %1: %2"), path, errno);
  if (fd.Close() != 0) return Failed(PV_TEXT("Files", "Cannot close %1: %2"), path, errno);
  // A new file's name is durable once its folder is.
  return st.st_size == 0 ? SyncFolderOf(path) : FileStatus{};
}

FileStatus Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return {};
    return Failed(PV_TEXT("Files", "Cannot remove %1: %2"), path, errno);
  }
  return SyncFolderOf(path);
}

FileStatus List(const std::string& folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  const std::string name = folder.empty() ? std::string(".") : folder;
  DIR* dir = ::opendir(name.c_str());
  if (!dir) return Failed(PV_TEXT("Files", "Cannot list the folder %1: %2"), name, errno);
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) break;
    const std::string file = entry->d_name;
    if (file == "." || file == "..") continue;
    struct stat status {};
    FileKind kind = FileKind::Unknown;
    if (::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) kind = KindOf(status.st_mode);
    entries.push_back({file, kind});
  }
  const int error = errno;
  ::closedir(dir);
  if (error != 0) return Failed(PV_TEXT("Files", "Cannot list the folder %1: %2"), name, error);
  return {};
}

FileKind Kind(const std::string& path, Links links) {
  struct stat status {};
  const int result = links == Links::Followed ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
  if (result == 0) return KindOf(status.st_mode);
  return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
}

FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) {
  bytes.clear();
  // The program's own media: a link is followed, but a FIFO is not waited on.
  Descriptor fd(OpenRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY));
  exists = fd.get() >= 0 || errno != ENOENT;
  if (fd.get() < 0) return errno == ENOENT ? FileStatus{} : Failed(PV_TEXT("Files", "Cannot open %1: %2"), path, errno);
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0) return Failed(PV_TEXT("Files", "Cannot read %1: %2"), path, errno);
  if (!S_ISREG(status.st_mode)) return {NotRegularFileText(path), FileFault::NotRegularFile};
  // Room for what the file holds, not for the whole limit; a file that tells no size (or grows
  // meanwhile) is read on up to the limit.
  constexpr std::size_t kFirstRoom = 4096;
  bytes.resize(std::min(count, std::max(static_cast<std::size_t>(status.st_size), kFirstRoom)));
  std::size_t done = 0;
  while (done < count) {
    if (done == bytes.size()) bytes.resize(std::min(count, 2 * bytes.size()));
    const ssize_t n = ::pread(fd.get(), bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return Failed(PV_TEXT("Files", "Cannot read %1: %2"), path, errno);
    }
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return {};
}

FileStatus MakeFolders(const std::string& path) {
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && folder.back() != '/' && ::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
      return Failed(PV_TEXT("Files", "Cannot make the folder %1: %2"), folder, errno);
    }
    if (end == std::string::npos) break;
  }
  if (Kind(path, Links::Followed) != FileKind::Folder) return Failed(PV_TEXT("Files", "Cannot make the folder %1: %2"), path, ENOTDIR);
  return {};
}

FileStatus MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) != 0 && !(errno == EEXIST && Kind(path, Links::NotFollowed) == FileKind::Folder)) {
    return Failed(PV_TEXT("Files", "Cannot make the folder %1: %2"), path, errno);
  }
  return {};
}

FileStatus RemoveAll(const std::string& path) {
  if (Kind(path, Links::NotFollowed) == FileKind::Folder) {
    std::vector<FolderEntry> entries;
    if (FileStatus listed = List(path, entries); !listed.Ok()) return listed;
    for (const FolderEntry& entry : entries) {
      if (FileStatus removed = RemoveAll(path + "/" + entry.name); !removed.Ok()) return removed;
    }
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT) return Failed(PV_TEXT("Files", "Cannot remove %1: %2"), path, errno);
    return SyncFolderOf(path);
  }
  return Remove(path);
}

FileStatus EnterFolder(const std::string& folder) {
  if (::chdir(folder.c_str()) != 0) return Failed(PV_TEXT("Files", "Cannot enter the folder %1: %2"), folder, errno);
  return {};
}

std::size_t LongestName(const std::string& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

}  // namespace posix

int OpenRetrying(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKilo = 1024, kMega = 1024 * 1024;
  if (bytes >= kMega && bytes % kMega == 0) return std::to_string(bytes / kMega) + " MB";
  if (bytes >= kKilo && bytes % kKilo == 0) return std::to_string(bytes / kKilo) + " KB";
  return Fill(Translate("Files", "%1 bytes"), {std::to_string(bytes)});
}

std::string NotRegularFileText(const std::string& path) {
  return Fill(Translate("Files", "%1 is not a regular file and is left alone"), {path});
}

std::string TooLargeText(const std::string& path, std::size_t limit) {
  return Fill(Translate("Files", "%1 is larger than %2, the most it may be, and is not read"), {path, SizeText(limit)});
}

}  // namespace pv
