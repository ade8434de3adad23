// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When to look at the game controllers. SDL reads the devices only when it is asked to and
// tells nobody that a button went down, so looking every millisecond would wake the computer
// a thousand times a second while a student thinks. Instead the device file of each open
// device is watched here as well (a second reader gets the same events, so its becoming
// readable says that SDL has something to read), and the device folder for devices being
// plugged in or pulled out. Only a device without a file of its own (a virtual one) is
// looked at every millisecond.

#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/controller_input.h"

namespace pv {

class ControllerWake {
 public:
  explicit ControllerWake(ControllerInput& controllers);
  ~ControllerWake();
  ControllerWake(const ControllerWake&) = delete;
  ControllerWake& operator=(const ControllerWake&) = delete;

  // Begins watching; the controllers have been started.
  void Start();
  // Looks at the controllers now, and watches the devices that are open then.
  void Look();

 private:
  struct DeviceFile {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
  };
  void WatchOpenDevices();
  void Readable(const std::string& path);
  void Forget(const std::string& path);

  ControllerInput& controllers_;
  QFileSystemWatcher folder_;
  bool watchingFolder_ = false;
  QTimer settle_;      // a few looks after the folder changed, while the device is set up
  int settleLooks_ = 0;
  QTimer buttonPoll_;  // only for a device without a file to watch
  std::map<std::string, DeviceFile> files_;
  std::optional<unsigned> watchedChanges_;  // the controllers' Changes() when files_ was made
};

}  // namespace pv
