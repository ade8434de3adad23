// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch file reader over any bytes: whatever the file holds, the switches it gives
// work (each has an input, none shares one, the times are in range), and written back they
// read again as they are, without a fault.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "students/switch_file.h"

namespace {

bool Usable(const pv::SwitchSettings& s) {
  if (s.step.empty() || s.select.empty()) return false;
  for (const pv::SwitchInput& input : s.step) {
    for (const pv::SwitchInput& other : s.select) {
      if (input == other) return false;
    }
  }
  auto inRange = [](int ms) { return ms >= 0 && ms <= pv::kMaxSwitchTimeMs; };
  return inRange(s.acceptanceMs) && inRange(s.releaseMs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pv::ParsedSwitches parsed = pv::ParseSwitchFile(std::string(reinterpret_cast<const char*>(data), size));
  if (!Usable(parsed.values)) std::abort();
  const pv::ParsedSwitches again = pv::ParseSwitchFile(pv::FormatSwitchFile(parsed.values));
  if (!again.problems.empty() || !(again.values == parsed.values)) std::abort();
  return 0;
}
