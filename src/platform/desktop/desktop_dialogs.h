// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes over the active window.

#include "platform/services.h"

namespace pv {

class DesktopDialogs : public Dialogs {
 public:
  explicit DesktopDialogs(Presenter& presenter) : presenter_(presenter) {}
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskOkCancel(const std::string& text, const std::string& title) override;

 private:
  Presenter& presenter_;
};

}  // namespace pv
