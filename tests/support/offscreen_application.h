// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One application for a whole test program of the teacher's windows, on Qt's offscreen
// platform with a screen of the smallest size the program runs on (the plain offscreen one is
// 800 x 800); gone before the process's own exit handlers run. A test program adds it once:
//   const auto* const kQt = ::testing::AddGlobalTestEnvironment(new OffscreenApplication(...));

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <cstring>
#include <memory>

namespace pv::test {

class OffscreenApplication : public ::testing::Environment {
 public:
  OffscreenApplication(const char* programName, const char* screenConfig) : screenConfig_(screenConfig) {
    std::strncpy(name_, programName, sizeof name_ - 1);
  }
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screenConfig_);
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  const char* screenConfig_;
  int argc_ = 1;
  char name_[32] = {};
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace pv::test
