// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Presents changes of the stage on a widget. A plain repaint per change costs far more
// than one sprite step, so the changed rectangles are gathered and handed to the display
// at most once per display refresh: at the first change after a refresh interval has
// passed, and always on Flush (before the program waits or lets events run). Every state
// thus reaches the screen within one refresh, and the cost is paid inside the step that
// presents, so timing the steps still measures what the viewer sees.

#include <QPointer>
#include <QRegion>
#include <QWidget>

#include "platform/services.h"

namespace pv {

class StagePresenter : public Presenter {
 public:
  // Taken when the screen reports no usable refresh rate (some virtual displays do not).
  static constexpr double kUsualRefreshSeconds = 1.0 / 60.0;

  explicit StagePresenter(Clock& clock) : clock_(clock) {}

  // The widget that shows the stage (stage coordinates = its coordinates); none = drop.
  void SetTarget(QWidget* stage);
  QWidget* Target() const { return target_; }

  void Present(const Rect& changed) override;
  void Flush() override;
  // The refresh interval of the screen the stage is on (without a stage: the primary screen).
  double RefreshSeconds() override;

 private:
  Clock& clock_;
  QPointer<QWidget> target_;
  QRegion pending_;
  double lastFlush_ = -1e9;
  double refreshSeconds_ = kUsualRefreshSeconds;  // of the stage's screen when it was set
};

}  // namespace pv
