#include "platform/desktop/desktop_event_pump.h"

#include <QCoreApplication>

namespace pv {

void DesktopEventPump::DoEvents() {
  presenter_.Flush();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace pv
