// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory of the benchmark's own process, as the system tells it.

#include <cstdlib>
#include <fstream>
#include <string>

namespace pv::bench {

// A field of /proc/self/status ("VmRSS", "VmHWM"), in MB; -1 when there is none.
inline double StatusMB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string wanted = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(wanted, 0) == 0) return std::atof(line.c_str() + wanted.size()) / 1024.0;
  }
  return -1;
}

}  // namespace pv::bench
