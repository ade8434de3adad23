#include "platform/desktop/desktop_event_pump.h"

#include <QCoreApplication>

namespace pv {

void DesktopEventPump::DoEvents() {
  presenter_.Flush();
  controllers_.Poll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace pv
