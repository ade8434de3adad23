// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's log: one line a message on standard error, "parvendal: " first and the level
// after it for a warning or an error. The window's thread, the audio callback and the music
// threads write to it at once: each line is written whole, under a lock.

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/log.h"

namespace pv {

// "parvendal: warning: the soundfont ... could not be loaded", with its line end.
std::string LogLine(LogLevel level, const std::string& text);

class StandardErrorLog final : public Log {
 public:
  // Writes to `out` (standard error unless a test gives another stream).
  explicit StandardErrorLog(std::FILE* out);
  void Write(LogLevel level, const std::string& text) override;

 private:
  std::FILE* out_;
  std::mutex writing_;
};

// The program's one log on standard error, for every desktop service and the core.
Log& DesktopLog();

}  // namespace pv
