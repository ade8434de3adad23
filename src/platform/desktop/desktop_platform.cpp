#include "platform/desktop/desktop_platform.h"

namespace pv {

namespace {
constexpr int kControllerPollMs = 5;
}  // namespace

DesktopPlatform::DesktopPlatform() {
  controllerPoll_.setInterval(kControllerPollMs);
  controllerPoll_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&controllerPoll_, &QTimer::timeout, [this] { controllers_.Poll(); });
}

void DesktopPlatform::StartControllers() {
  if (controllers_.Started() || !controllers_.Start()) return;
  controllerPoll_.start();
}

void DesktopPlatform::Install(Platform& platform) {
  platform.clock = &clock_;
  platform.events = &events_;
  platform.presenter = &presenter_;
  platform.dialogs = &dialogs_;
  platform.shell = &shell_;
  platform.screen = &screen_;
  platform.pictures = &pictures_;
  platform.random = &random_;
  platform.locks = &locks_;
}

}  // namespace pv
