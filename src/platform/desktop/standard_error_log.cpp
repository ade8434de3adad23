// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/standard_error_log.h"

namespace pv {

std::string LogLine(LogLevel level, const std::string& text) {
  std::string line = "parvendal: ";
  switch (level) {
    case LogLevel::Info: break;
    case LogLevel::Warning: line += "warning: "; break;
    case LogLevel::Error: line += "error: "; break;
  }
  return line + text + "\n";
}

StandardErrorLog::StandardErrorLog(std::FILE* out) : out_(out) {}

void StandardErrorLog::Write(LogLevel level, const std::string& text) {
  const std::string line = LogLine(level, text);
  const std::lock_guard<std::mutex> hold(writing_);
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
}

Log& DesktopLog() {
  static StandardErrorLog log(stderr);
  return log;
}

}  // namespace pv
