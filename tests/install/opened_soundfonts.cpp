// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells which soundfonts the installed program reads its music's instruments from. Loaded
// into it with LD_PRELOAD, it passes every fopen() on and writes the path of each ".sf2" file
// opened, a line at a time, to $PV_OPENED_LOG.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Note(const char* path) {
  const char* log = std::getenv("PV_OPENED_LOG");
  const std::size_t length = path ? std::strlen(path) : 0;
  if (!log || length < 4 || std::strcmp(path + length - 4, ".sf2") != 0) return;
  // Plain system calls: a stdio call here would come back to fopen.
  const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  ssize_t ignored = ::write(fd, path, length);
  ignored = ::write(fd, "\n", 1);
  (void)ignored;
  ::close(fd);
}

using Fopen = FILE* (*)(const char*, const char*);

FILE* Open(const char* name, const char* path, const char* mode) {
  Note(path);
  static Fopen realFopen = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, "fopen"));
  static Fopen realFopen64 = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, "fopen64"));
  return (std::strcmp(name, "fopen") == 0 ? realFopen : realFopen64)(path, mode);
}

}  // namespace

extern "C" FILE* fopen(const char* path, const char* mode) { return Open("fopen", path, mode); }
extern "C" FILE* fopen64(const char* path, const char* mode) { return Open("fopen64", path, mode); }
