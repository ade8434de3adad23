// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much of this process is in memory now.

#include <unistd.h>

#include <fstream>

namespace pv::test {

inline double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  double sizePages = 0, residentPages = 0;
  statm >> sizePages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace pv::test
