// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/controller_wake.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>

namespace pv {

namespace {

constexpr const char* kDeviceFolder = "/dev/input";
// Made with the first input device: until then, the folder it will be made in is watched.
constexpr const char* kDevices = "/dev";
constexpr int kButtonPollMs = 1;
// A device appears in the folder before its permissions are set: it is looked for over the
// next two seconds.
constexpr int kSettlePollMs = 50;
constexpr int kSettleLooks = 40;

}  // namespace

ControllerWake::ControllerWake(ControllerInput& controllers) : controllers_(controllers) {
  settle_.setInterval(kSettlePollMs);
  QObject::connect(&settle_, &QTimer::timeout, [this] {
    Look();
    if (watchingFolder_ && --settleLooks_ <= 0) settle_.stop();
  });
  buttonPoll_.setInterval(kButtonPollMs);
  buttonPoll_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&buttonPoll_, &QTimer::timeout, [this] { Look(); });
  QObject::connect(&folder_, &QFileSystemWatcher::directoryChanged, [this] {
    if (!folder_.directories().contains(kDeviceFolder) && folder_.addPath(kDeviceFolder)) folder_.removePath(kDevices);
    settleLooks_ = kSettleLooks;
    if (!settle_.isActive()) settle_.start();
  });
}

ControllerWake::~ControllerWake() {
  for (auto& [path, file] : files_) {
    file.notifier.reset();
    close(file.fd);
  }
}

void ControllerWake::Start() {
  // Without a folder to watch, a device being plugged in is looked for every 50 ms.
  watchingFolder_ = folder_.addPath(kDeviceFolder) || folder_.addPath(kDevices);
  if (!watchingFolder_) settle_.start();
  WatchOpenDevices();
}

void ControllerWake::Look() {
  controllers_.Poll();
  WatchOpenDevices();
}

void ControllerWake::WatchOpenDevices() {
  if (watchedChanges_ == controllers_.Changes()) return;
  watchedChanges_ = controllers_.Changes();
  bool unwatched = false;
  std::set<std::string> open;
  for (const std::string& path : controllers_.DeviceFiles(unwatched)) {
    open.insert(path);
    if (files_.contains(path)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      unwatched = true;
      continue;
    }
    DeviceFile& file = files_[path];
    file.fd = fd;
    file.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(file.notifier.get(), &QSocketNotifier::activated, [this, path] { Readable(path); });
  }
  for (auto it = files_.begin(); it != files_.end();) {
    const std::string path = (it++)->first;
    if (!open.contains(path)) Forget(path);
  }
  if (unwatched && !buttonPoll_.isActive()) buttonPoll_.start();
  if (!unwatched && buttonPoll_.isActive()) buttonPoll_.stop();
}

void ControllerWake::Readable(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return;
  // What this reader got is dropped: SDL reads the same events from its own.
  char events[4096];
  ssize_t n = 0;
  while ((n = read(it->second.fd, events, sizeof events)) > 0) {
  }
  if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
    // Pulled out: no more reads here; SDL says so at the next look.
    it->second.notifier->setEnabled(false);
    QTimer::singleShot(0, [this] { Look(); });
    return;
  }
  Look();
}

void ControllerWake::Forget(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) return;
  it->second.notifier.release()->deleteLater();
  close(it->second.fd);
  files_.erase(it);
}

}  // namespace pv
