// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop clock: local time of day for the records, a steady clock for waits.

#include "platform/services.h"

namespace pv {

class DesktopClock : public Clock {
 public:
  double SecondsSinceMidnight() override;
  LocalDateTime LocalTime() override;
  double MonotonicSeconds() override;
  void Sleep(double seconds) override;
};

}  // namespace pv
