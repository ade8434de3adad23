// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/driver.h"
#include "runtime/keys.h"

namespace pv::test {

Harness::Harness() {
  cx.platform = {&clock, &events, &presenter, &dialogs, &shell, &screen, &audio, &pictures, &random, &view, &delays, &locks, &log, &files};
  previousWorkingFolder_ = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  cx.MediaFolder = folder.string();
  cx.DataFolder = folder.string();
  cx.settings.AnimSpeed = 0;
  events.deliver = [this](const ScriptedEvent& e) {
    switch (e.kind) {
      case ScriptedEvent::Kind::KeyDown: Form_KeyDown(cx, e.key); break;
      case ScriptedEvent::Kind::KeyUp: Form_KeyUp(cx, e.key); break;
      case ScriptedEvent::Kind::ClickNext: CmdNext_Click(cx); break;
      case ScriptedEvent::Kind::ClickQuit: CmdQuit_Click(cx); break;
      case ScriptedEvent::Kind::Call: break;
    }
  };
  SetWindowSize(1024, 768);
}

Harness::~Harness() {
  // A real lock taken twice by one program waits for itself.
  EXPECT_EQ(locks.takenTwice, std::vector<std::string>{}) << "a student's lock was taken while it was held";
  std::error_code ec;
  std::filesystem::current_path(previousWorkingFolder_, ec);
}

void Harness::Touch(const std::string& name) const { std::ofstream(folder / name).put('\0'); }

std::string Harness::Read(const std::string& name) const {
  std::ifstream in(folder / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Harness::SetWindowSize(int width, int height) {
  view.width = width;
  view.height = height;
  screen.size = {width, height};
  cx.win.PBACK.Resize(width, height);
}

}  // namespace pv::test
