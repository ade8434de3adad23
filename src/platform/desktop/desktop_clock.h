#pragma once
// The desktop clock: local time of day for the records, a steady clock for waits.

#include "platform/services.h"

namespace pv {

class DesktopClock : public Clock {
 public:
  double SecondsSinceMidnight() override;
  double MonotonicSeconds() override;
  void Sleep(double seconds) override;
};

}  // namespace pv
