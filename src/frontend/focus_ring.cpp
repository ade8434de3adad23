// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>

namespace pv {

namespace {

// Dark blue: more than 6:1 against the windows' light grey and against white fields.
const QColor kRingColour(0, 80, 190);
const QString kRingName = QStringLiteral("FocusRing");

// Gives each message box a ring as it first shows; the boxes are built by the desktop
// platform, which knows nothing of the teacher's windows.
class MessageBoxWatcher : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* box = qobject_cast<QMessageBox*>(watched);
      if (box && !box->findChild<QWidget*>(kRingName, Qt::FindDirectChildrenOnly)) new FocusRing(box);
    }
    return false;
  }
};

}  // namespace

void FrameTheFocusInMessageBoxes() {
  static QPointer<MessageBoxWatcher> watcher;
  if (qApp && !watcher) {
    watcher = new MessageBoxWatcher(qApp);
    qApp->installEventFilter(watcher);
  }
}

FocusRing::FocusRing(QWidget* window) : QWidget(window), window_(window) {
  setObjectName(kRingName);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* focused) {
  for (QWidget* w = target_; w && w != window_; w = w->parentWidget()) w->removeEventFilter(this);
  target_ = nullptr;
  if (!focused || focused == window_ || focused->window() != window_) {
    hide();
    return;
  }
  target_ = focused;
  // The frame is the window's own child, so that no panel between clips it; it follows the
  // control and everything that carries it.
  for (QWidget* w = target_; w && w != window_; w = w->parentWidget()) w->installEventFilter(this);
  Place();
}

void FocusRing::Place() {
  if (!target_ || !target_->isVisibleTo(window_)) {
    hide();
    return;
  }
  const QRect control(target_->mapTo(window_, QPoint(0, 0)), target_->size());
  const QRect ring = control.adjusted(-kWidth, -kWidth, kWidth, kWidth);
  // A control scrolled partly out of a list is framed only where it shows, and its frame
  // reaches no further than just round the list.
  QRect visible = ring;
  for (QWidget* w = target_->parentWidget(); w && w != window_; w = w->parentWidget()) {
    visible &= QRect(w->mapTo(window_, QPoint(0, 0)), w->size()).adjusted(-kWidth, -kWidth, kWidth, kWidth);
  }
  if (visible.isEmpty()) {
    hide();
    return;
  }
  setGeometry(ring);
  setMask(QRegion(visible.translated(-ring.topLeft())));
  show();
  raise();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (watched != this) Place();
      break;
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(kRingColour, kWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal half = kWidth / 2.0;
  painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace pv
