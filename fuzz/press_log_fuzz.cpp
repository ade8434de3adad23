// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of a student's press log over any bytes: every line it gives holds a real date
// and time, a segment of the program and a latency that is not negative; the lines it leaves
// out are told with the line of the first; and the lines written back as the writer writes
// them read again as they are.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/press_log_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const pv::PressLog log = pv::ReadPressLog(std::string_view(reinterpret_cast<const char*>(data), size));
  if ((log.skippedLines > 0) != (log.firstSkippedLine > 0) || (log.skippedLines > 0) == log.firstSkippedReason.empty()) {
    std::abort();
  }
  for (const pv::PressLogLine& l : log.lines) {
    if (l.month < 1 || l.month > 12 || l.day < 1 || l.day > 31 || l.msOfDay < 0 || l.msOfDay >= 86400000) std::abort();
    if (l.segment < 1 || l.segment > 21 || (l.latencyMs && *l.latencyMs < 0) || l.activity.empty()) std::abort();
    if (!pv::ParseInputLogText(l.input)) std::abort();
  }
  const pv::PressLog again = pv::ReadPressLog(pv::PressLogHeading() + pv::PressLogLines(log.lines));
  if (again.lines != log.lines || again.skippedLines != 0) std::abort();
  return 0;
}
