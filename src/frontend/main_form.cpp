#include "frontend/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

#include "activities/segment_table.h"
#include "platform/desktop/stage_presenter.h"
#include "runtime/driver.h"
#include "runtime/keys.h"
#include "ui_main_form.h"

namespace pv {

namespace {

// Key codes as the key handlers know them; only the two switches have a meaning there,
// every other key just counts as "some other key".
int KeyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return qtKey > 0x20 && qtKey < 0x7F ? qtKey : 0;
  }
}

template <typename W>
void Sync(W* widget, const Control& c, QRegion& dirty) {
  const QRect place(c.Left, c.Top, c.Width, c.Height);
  const QString caption = QString::fromStdString(c.Caption);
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
  const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
  if (!isKey || !watched->isWidgetType()) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  QWidget* window = static_cast<QWidget*>(watched)->window();
  if (window != this) {
    if (running_ && qobject_cast<QDialog*>(window)) return KeepSwitchesFromMessage(window, key);
    return QWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    Form_KeyDown(cx_, KeyCodeOf(key->key()));
  } else if (!key->isAutoRepeat()) {
    // X11 sends a held key as repeated up/down pairs; only the real release counts.
    Form_KeyUp(cx_, KeyCodeOf(key->key()));
  }
  // Handled here, so no control acts on it (space and Enter never click a button).
  return true;
}

bool MainForm::KeepSwitchesFromMessage(QWidget* message, const QKeyEvent* key) {
  const int k = key->key();
  if (key->type() == QEvent::KeyPress && (k == Qt::Key_Tab || k == Qt::Key_Backtab)) teacherAtKeyboard_ = message;
  // The release of a switch that was down when the message came up must re-arm the switches.
  if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat()) Form_KeyUp(cx_, KeyCodeOf(k));
  const bool isSwitch = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
  return isSwitch && teacherAtKeyboard_ != message;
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
  if (cx_.platform.view == this) cx_.platform.view = nullptr;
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
