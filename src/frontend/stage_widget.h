// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The visible stage: paints the activity window's PBACK surface, in device-independent
// pixels (a display scale above 1 scales it up, so the games keep their size).

#include <QWidget>

#include "formats/surface.h"

namespace pv {

class StageWidget : public QWidget {
  Q_OBJECT

 public:
  explicit StageWidget(QWidget* parent = nullptr);
  // The surface to show; it must outlive the widget or be replaced first.
  void SetSurface(const Surface* surface) { surface_ = surface; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Surface* surface_ = nullptr;
};

}  // namespace pv
