#include "platform/desktop/stage_presenter.h"

namespace pv {

void StagePresenter::SetTarget(QWidget* stage) {
  target_ = stage;
  pending_ = QRegion();
}

void StagePresenter::Present(const Rect& changed) {
  if (!target_ || changed.Empty()) return;
  pending_ += QRect(changed.x, changed.y, changed.w, changed.h);
  if (clock_.MonotonicSeconds() - lastFlush_ >= kFrameSeconds) Flush();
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

}  // namespace pv
