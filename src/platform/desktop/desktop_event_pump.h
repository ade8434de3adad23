#pragma once
// Lets pending window events run; shows what is pending on the stage first, so the
// screen is current when key presses and clicks are handled.

#include "platform/services.h"

namespace pv {

class DesktopEventPump : public EventPump {
 public:
  explicit DesktopEventPump(Presenter& presenter) : presenter_(presenter) {}
  void DoEvents() override;

 private:
  Presenter& presenter_;
};

}  // namespace pv
