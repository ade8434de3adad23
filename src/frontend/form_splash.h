// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu window: a view of the MainMenu model, one panel shown at a time.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "frontend/model/main_menu.h"

namespace Ui {
class FormSplash;
}

class QFrame;

namespace pv {

struct Context;

class FormSplash : public QWidget, public MainMenuView {
  Q_OBJECT

 public:
  struct Navigation {
    std::function<void()> toSelection;  // "Continue"
    std::function<void()> toOptions;    // the options button
    std::function<void()> exitProgram;  // "Exit", or a screen too small
  };
  FormSplash(Context& cx, Navigation navigation, QWidget* parent = nullptr);
  ~FormSplash() override;

  // Shows the window and runs its activation sequence, once per showing.
  void ShowAndActivate();

  MainMenu& Model() { return model_; }

  void Refresh() override;
  void CalibrationPictureMoved() override;

 private:
  void Connect();
  void ShowWindow();
  // The progress window of a student, over this one until it is closed.
  void ShowProgress(const std::string& student);

  QWidget* PanelWidget(SplashPanel panel) const;

  std::unique_ptr<Ui::FormSplash> ui_;
  Context& cx_;
  Navigation navigation_;
  MainMenu model_;
  QFrame* PicCalibrate_ = nullptr;
  SplashPanel shownPanel_ = SplashPanel::None;
  bool activating_ = false;
};

}  // namespace pv
