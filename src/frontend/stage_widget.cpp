// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/stage_widget.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace pv {

StageWidget::StageWidget(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted from the surface: no background fill underneath.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::StrongFocus);
}

void StageWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect surfaceRect =
      surface_ ? QRect(0, 0, surface_->Width(), surface_->Height()) : QRect();
  // Pixels 0x00RRGGBB are exactly Format_RGB32; wrapping them copies nothing.
  const QImage image =
      surfaceRect.isEmpty()
          ? QImage()
          : QImage(reinterpret_cast<const uchar*>(surface_->Pixels().data()), surfaceRect.width(),
                   surfaceRect.height(), surfaceRect.width() * static_cast<int>(sizeof(Pixel)),
                   QImage::Format_RGB32);
  for (const QRect& r : event->region()) {
    const QRect shown = r & surfaceRect;
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), image, shown);
    // Outside the surface the stage is black.
    const QRegion rest = QRegion(r) - shown;
    for (const QRect& b : rest) painter.fillRect(b, Qt::black);
  }
}

}  // namespace pv
