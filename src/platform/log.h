// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's log: what went wrong or was given up, for whoever looks after the computer.
// The teacher is told what matters through the dialogs; the log keeps the trace of why.

#include <string>

namespace pv {

enum class LogLevel {
  Info,     // worth knowing; nothing is lost
  Warning,  // something is left out (sound, music, a picture) and the program goes on
  Error,    // something the teacher relies on failed (a record, a folder)
};

class Log {
 public:
  virtual ~Log() = default;
  // One message, without the program's prefix or a line end. Safe to call from any thread.
  virtual void Write(LogLevel level, const std::string& text) = 0;
};

}  // namespace pv
