// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "activities/segment_table.h"
#include "platform/desktop/qt_switch_input.h"
#include "platform/desktop/stage_presenter.h"
#include "runtime/driver.h"
#include "runtime/keys.h"
#include "runtime/press_rules.h"
#include "ui_main_form.h"

namespace pv {

namespace {

bool IsMouseButtonEvent(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

template <typename W>
void Sync(W* widget, const Control& c, QRegion& dirty) {
  const QRect place(c.Left, c.Top, c.Width, c.Height);
  const QString caption = QCoreApplication::translate("ActivityWindow", c.Caption.c_str());
  if (widget->geometry() == place && widget->isVisibleTo(widget->parentWidget()) == c.Visible &&
      widget->text() == caption) {
    return;
  }
  dirty += widget->geometry();
  dirty += place;
  widget->setText(caption);
  widget->setGeometry(place);
  widget->setVisible(c.Visible);
  widget->raise();
}

}  // namespace

MainForm::MainForm(Context& cx, StagePresenter& presenter, std::function<void()> onRunEnded,
                   Activation activation, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::MainForm>()),
      cx_(cx),
      presenter_(presenter),
      onRunEnded_(std::move(onRunEnded)),
      activation_(activation ? std::move(activation) : Activation([](Context& c) { RunActivities(c, SegmentTable()); })) {
  ui_->setupUi(this);
  ui_->PBACK->SetSurface(&cx_.win.PBACK);
  // No pointer over the games; over the buttons and in the other windows it is there.
  ui_->PBACK->setCursor(Qt::BlankCursor);
  exposureWait_.setSingleShot(true);
  exposureWait_.setInterval(1000);
  connect(&exposureWait_, &QTimer::timeout, this, &MainForm::QueueRun);
  connect(ui_->CmdNext, &QPushButton::clicked, this, [this] { CmdNext_Click(cx_); });
  connect(ui_->CmdQuit, &QPushButton::clicked, this, [this] { CmdQuit_Click(cx_); });
  // Key preview: the window sees every key before whichever control has the focus.
  qApp->installEventFilter(this);
}

MainForm::~MainForm() {
  qApp->removeEventFilter(this);
  Detach();
}

StageWidget* MainForm::Stage() const { return ui_->PBACK; }

void MainForm::ShowActivities() {
  QWidget* active = QApplication::activeWindow();
  QScreen* where = active ? active->screen() : QGuiApplication::primaryScreen();
  // The size is known before the window manager answers, so the first stage fits.
  if (where) setGeometry(where->geometry());
  showFullScreen();
}

int MainForm::WindowWidth() { return width(); }
int MainForm::WindowHeight() { return height(); }

void MainForm::ControlsChanged() {
  QRegion dirty;
  const ActivityWindow& w = cx_.win;
  Sync(ui_->CmdNext, w.CmdNext, dirty);
  Sync(ui_->CmdQuit, w.CmdQuit, dirty);
  Sync(ui_->LabLitRemainLeft, w.LabLitRemainLeft, dirty);
  Sync(ui_->LabRemainLeft, w.LabRemainLeft, dirty);
  Sync(ui_->LabLitRemainRight, w.LabLitRemainRight, dirty);
  Sync(ui_->LabRemainRight, w.LabRemainRight, dirty);
  // Shown at once: the activity may not let events run for a while.
  if (!dirty.isEmpty() && isVisible()) repaint(dirty);
}

void MainForm::FocusStage() { ui_->PBACK->setFocus(Qt::OtherFocusReason); }

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == static_cast<QObject*>(windowHandle())) {
    if (showing_ && windowHandle()->isExposed()) QueueRun();
    return false;
  }
  if (IsMouseButtonEvent(event->type()) && watched->isWidgetType()) return StageMouse(static_cast<QWidget*>(watched), event);
  if (event->type() == SwitchInputEvent::Kind() && watched->isWidgetType()) {
    return DeviceInput(static_cast<QWidget*>(watched), static_cast<const SwitchInputEvent&>(*event));
  }
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (!isKey || !watched->isWidgetType()) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  QWidget* window = static_cast<QWidget*>(watched)->window();
  if (window != this) {
    if (running_ && qobject_cast<QDialog*>(window)) return KeepSwitchesFromMessage(window, key);
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    Form_KeyDown(cx_, SwitchKeyCode(key->key()));
  } else if (!key->isAutoRepeat()) {
    // X11 sends a held key as repeated up/down pairs; only the real release counts.
    Form_KeyUp(cx_, SwitchKeyCode(key->key()));
  }
  // Handled here, so no control acts on it (space and Enter never click a button).
  return true;
}

bool MainForm::KeepSwitchesFromMessage(QWidget* message, const QKeyEvent* key) {
  const int k = key->key();
  if (key->type() == QEvent::KeyPress && (k == Qt::Key_Tab || k == Qt::Key_Backtab)) teacherAtKeyboard_ = message;
  // The release of a switch that was down when the message came up must re-arm the switches.
  if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat()) Form_KeyUp(cx_, SwitchKeyCode(k));
  const bool isSwitch = SwitchOf(cx_.switches, {InputKind::Key, SwitchKeyCode(k)}) != SwitchSide::None;
  return isSwitch && teacherAtKeyboard_ != message;
}

bool MainForm::StageMouse(QWidget* watched, QEvent* event) {
  // The stage and the labels on it; the buttons are the teacher's and never a switch.
  const bool onStage = watched == ui_->PBACK || watched == ui_->LabLitRemainLeft || watched == ui_->LabRemainLeft ||
                       watched == ui_->LabLitRemainRight || watched == ui_->LabRemainRight;
  if (!onStage) return false;
  const std::optional<SwitchInput> button = SwitchInputOf(static_cast<const QMouseEvent&>(*event));
  if (button) {
    if (event->type() == QEvent::MouseButtonRelease) {
      SwitchInputUp(cx_, *button);
    } else {
      SwitchInputDown(cx_, *button);
    }
  }
  event->accept();
  return true;
}

bool MainForm::DeviceInput(QWidget* watched, const SwitchInputEvent& event) {
  QWidget* window = watched->window();
  if (window == this) {
    if (event.down) {
      SwitchInputDown(cx_, event.input);
    } else {
      SwitchInputUp(cx_, event.input);
    }
    return true;
  }
  // A message over the stage: a controller never closes it nor counts, but its release re-arms.
  if (running_ && qobject_cast<QDialog*>(window)) {
    if (!event.down) SwitchInputUp(cx_, event.input);
    return true;
  }
  return false;
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous() || showing_) return;
  showing_ = true;
  cx_.platform.view = this;
  presenter_.SetTarget(ui_->PBACK);
  // What is drawn before the window is on the screen is never seen (the first set-up would
  // play to a black screen), so the run waits until the window has been exposed and
  // painted, or for a second should the window system never say so.
  if (windowHandle() && windowHandle()->isExposed()) {
    QueueRun();
  } else {
    exposureWait_.start();
  }
}

void MainForm::QueueRun() {
  exposureWait_.stop();
  if (runQueued_) return;
  runQueued_ = true;
  // Started from the event loop, after the exposure has been painted; window activation
  // events (a message box closing, focus coming back) never start another run.
  QMetaObject::invokeMethod(this, &MainForm::RunOnce, Qt::QueuedConnection);
}

void MainForm::RunOnce() {
  // A window closed before its run began has nothing to run.
  if (isVisible()) {
    running_ = true;
    activation_(cx_);
    running_ = false;
  }
  Detach();
  if (onRunEnded_) onRunEnded_();
  close();
  showing_ = runQueued_ = false;
}

void MainForm::Detach() {
  if (presenter_.Target() == ui_->PBACK) presenter_.SetTarget(nullptr);
  if (cx_.platform.view == this) cx_.platform.view = &cx_.noWindow;
}

void MainForm::closeEvent(QCloseEvent* event) {
  if (running_) {
    // Closed by the window manager during a run: the same as "Activities"; the window
    // closes when the running activity has ended normally.
    CmdQuit_Click(cx_);
    event->ignore();
    return;
  }
  event->accept();
}

void MainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ui_->PBACK->setGeometry(rect());
  ui_->PBACK->lower();
}

}  // namespace pv
