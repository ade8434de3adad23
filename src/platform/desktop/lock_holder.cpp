// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/lock_holder.h"

#include <errno.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace pv {

namespace {

// The first line of a small system file, without its line end; empty when it cannot be read.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

std::string MachineId() {
  const std::string id = FirstLine("/etc/machine-id");
  return id.empty() ? FirstLine("/var/lib/dbus/machine-id") : id;
}

std::string RandomToken() {
  unsigned char bytes[16] = {};
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    std::random_device device;
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
  }
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    token += kHex[b >> 4];
    token += kHex[b & 15];
  }
  return token;
}

}  // namespace

std::string FormatLockFile(const LockHolder& h) {
  return std::to_string(h.pid) + "\n" + h.program + "\n" + h.host + "\n" + h.machineId + "\n" + h.bootId + "\n" + h.token + "\n";
}

std::optional<LockHolder> ParseLockFile(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // At least the process, the program and the host, as every lock has.
  if (lines.size() < 3) return std::nullopt;
  LockHolder holder;
  const std::string& pid = lines[0];
  const auto [end, fault] = std::from_chars(pid.data(), pid.data() + pid.size(), holder.pid);
  if (fault != std::errc() || end != pid.data() + pid.size() || holder.pid <= 0) return std::nullopt;
  holder.program = lines[1];
  holder.host = lines[2];
  if (lines.size() > 3) holder.machineId = lines[3];
  if (lines.size() > 4) holder.bootId = lines[4];
  if (lines.size() > 5) holder.token = lines[5];
  return holder;
}

LockHolder ThisProgramRun() {
  LockHolder self;
  self.pid = ::getpid();
  self.program = program_invocation_short_name;
  self.host = HostName();
  self.machineId = MachineId();
  self.bootId = FirstLine("/proc/sys/kernel/random/boot_id");
  self.token = RandomToken();
  return self;
}

bool ProcessIsRunning(long long pid) {
  if (pid <= 0 || pid > INT_MAX) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool LeftOnThisComputer(const LockHolder& holder, const LockHolder& self, bool (*isRunning)(long long)) {
  // Without this boot's id nothing tells a clone from this computer.
  if (self.bootId.empty()) return false;
  return holder.host == self.host && holder.machineId == self.machineId && holder.bootId == self.bootId &&
         !isRunning(holder.pid);
}

}  // namespace pv
