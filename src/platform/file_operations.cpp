// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_operations.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace pv {

namespace {

FileStatus Failed(const std::string& what, const std::string& path, int error) {
  return {what + " " + path + ": " + std::strerror(error)};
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

int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A rename or removal is durable once the folder that holds the name is synced.
FileStatus SyncFolderOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::string folder = parent.empty() ? std::string(".") : parent.string();
  Descriptor dir(OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY));
  if (dir.get() < 0) return Failed("Cannot open the folder", folder, errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return Failed("Cannot sync the folder", folder, errno);
  return {};
}

class SystemFiles : public FileOperations {
 public:
  FileStatus Read(const std::string& path, bool& exists, std::string& bytes) override {
    bytes.clear();
    Descriptor fd(OpenRetrying(path.c_str(), O_RDONLY));
    if (fd.get() < 0) {
      exists = false;
      if (errno == ENOENT) return {};
      return Failed("Cannot open", path, errno);
    }
    exists = true;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
      if (n == 0) return {};
      if (n < 0) {
        if (errno == EINTR) continue;
        return Failed("Cannot read", path, errno);
      }
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }

  FileStatus WriteDurably(const std::string& path, const std::string& bytes) override {
    Descriptor fd(OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666));
    if (fd.get() < 0) return Failed("Cannot create", path, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        return Failed("Cannot write", path, errno);
      }
      done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return Failed("Cannot write to the disk", path, errno);
    if (fd.Close() != 0) return Failed("Cannot close", path, errno);
    return {};
  }

  FileStatus Replace(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return Failed("Cannot rename " + from + " to", to, errno);
    return SyncFolderOf(to);
  }

  FileStatus Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0) {
      if (errno == ENOENT) return {};
      return Failed("Cannot remove", path, errno);
    }
    return SyncFolderOf(path);
  }
};

}  // namespace

FileOperations& SystemFileOperations() {
  static SystemFiles files;
  return files;
}

}  // namespace pv
