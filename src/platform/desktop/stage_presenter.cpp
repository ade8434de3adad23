// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/stage_presenter.h"

#include <QGuiApplication>
#include <QScreen>

namespace pv {

void StagePresenter::SetTarget(QWidget* stage) {
  target_ = stage;
  pending_ = QRegion();
  refreshSeconds_ = RefreshSeconds();
}

void StagePresenter::Present(const Rect& changed) {
  if (!target_ || changed.Empty()) return;
  pending_ += QRect(changed.x, changed.y, changed.w, changed.h);
  if (clock_.MonotonicSeconds() - lastFlush_ >= refreshSeconds_) Flush();
}

void StagePresenter::Flush() {
  if (!target_ || pending_.isEmpty()) return;
  const QRegion region = pending_ & target_->rect();
  pending_ = QRegion();
  // repaint paints and hands the result to the display now, without waiting for the
  // event loop (which does not run during a movement).
  if (!region.isEmpty() && target_->isVisible()) target_->repaint(region);
  lastFlush_ = clock_.MonotonicSeconds();
}

double StagePresenter::RefreshSeconds() {
  const QScreen* screen = target_ ? target_->screen() : QGuiApplication::primaryScreen();
  const double rate = screen ? screen->refreshRate() : 0.0;
  return rate >= 20.0 && rate <= 1000.0 ? 1.0 / rate : kUsualRefreshSeconds;
}

}  // namespace pv
