// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity window: a full-screen view of the core's activity window model. Showing it
// runs the driver once; when the driver returns, the owner's callback brings back the
// selection window and this window closes.

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "state/context.h"

namespace Ui {
class MainForm;
}

class QKeyEvent;

namespace pv {

class StagePresenter;
class SwitchInputEvent;
class StageWidget;

class MainForm : public QWidget, public ActivityView {
  Q_OBJECT

 public:
  using Activation = std::function<void(Context&)>;

  // `activation` is what a showing runs; by default the driver over the lessons' segments.
  MainForm(Context& cx, StagePresenter& presenter, std::function<void()> onRunEnded,
           Activation activation = {}, QWidget* parent = nullptr);
  ~MainForm() override;

  // Shows the window full screen on the screen the program is on; the run starts as soon
  // as the event loop next runs.
  void ShowActivities();

  int WindowWidth() override;
  int WindowHeight() override;
  void ControlsChanged() override;
  void FocusStage() override;

  StageWidget* Stage() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void QueueRun();
  void RunOnce();
  void Detach();
  // A message shown over the stage during a run is for the teacher: the student's switches
  // (space and Enter) neither close it nor count as presses, until the teacher has moved
  // through its buttons with Tab. The mouse and Escape close it as usual. True: the key is
  // kept from the message.
  bool KeepSwitchesFromMessage(QWidget* message, const QKeyEvent* key);
  // A mouse button pressed on the stage is an input of the student's switches (a second
  // click of a double click too); on the "Next" and "Activities" buttons it never is.
  bool StageMouse(QWidget* watched, QEvent* event);
  // A controller or joystick button, posted to the window that has the focus.
  bool DeviceInput(QWidget* watched, const SwitchInputEvent& event);

  std::unique_ptr<Ui::MainForm> ui_;
  Context& cx_;
  StagePresenter& presenter_;
  std::function<void()> onRunEnded_;
  Activation activation_;
  QTimer exposureWait_;  // the longest the run waits for the window to reach the screen
  bool showing_ = false;  // shown, and the run not yet over
  bool runQueued_ = false;
  bool running_ = false;
  QPointer<QWidget> teacherAtKeyboard_;  // the message in which the teacher pressed Tab
};

}  // namespace pv
