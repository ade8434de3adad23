// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Context wired to the fakes, with scripted events routed to the activity window's
// handlers. Tests build one per case.

#include <filesystem>
#include <string>

#include "state/context.h"
#include "support/fake_files.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace pv::test {

struct Harness {
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  FakeClock clock;
  FakeEventPump events{clock};
  FakePresenter presenter;
  FakeDialogs dialogs;
  FakeShell shell;
  FakeScreen screen;
  FakeAudio audio{&clock};
  FakePictures pictures;
  FakeRandom random;
  FakeView view;
  FakeDelays delays;
  FakeLocks locks;
  FakeFiles files;
  FakeLog log;
  Context cx;

  // A fresh temporary folder, used as media, data and working folder; removed afterwards.
  TempFolder temp;
  std::filesystem::path folder = temp.path;
  // Creates a file of one byte in the folder (e.g. a sound that must exist).
  void Touch(const std::string& name) const;
  // The bytes of a file in the folder; empty when it is not there.
  std::string Read(const std::string& name) const;
  // Size of the stage and the window.
  void SetWindowSize(int width, int height);

 private:
  std::filesystem::path previousWorkingFolder_;
};

}  // namespace pv::test
