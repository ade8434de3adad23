// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/program_drawing.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

#include "frontend/window_support.h"
#include "state/context.h"

namespace pv {

namespace {

// Our drawings are a few kilobytes; anything far larger is not one of them.
constexpr qint64 kLargestDrawing = 1 << 20;

// The drawing's renderer, or null when the file is missing, too large or not a drawing.
std::shared_ptr<QSvgRenderer> LoadDrawing(Context& cx, const std::string& name) {
  const QString path = Text(cx.InMediaFolder(name + ".svg"));
  QFile file(path);
  if (!QFileInfo(path).isFile() || file.size() > kLargestDrawing || !file.open(QIODevice::ReadOnly)) return nullptr;
  auto renderer = std::make_shared<QSvgRenderer>(file.read(kLargestDrawing));
  if (!renderer->isValid() || renderer->defaultSize().isEmpty()) return nullptr;
  return renderer;
}

// The drawing fitted into `pixels` (keeping its shape), for a screen of density `dpr`.
QPixmap Render(QSvgRenderer& drawing, const QSize& pixels, qreal dpr) {
  QImage image(drawing.defaultSize().scaled(pixels, Qt::KeepAspectRatio), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawing.render(&painter, QRectF(QPointF(), QSizeF(image.size())));
  painter.end();
  image.setDevicePixelRatio(dpr);
  return QPixmap::fromImage(image);
}

class DrawingIconEngine : public QIconEngine {
 public:
  explicit DrawingIconEngine(std::shared_ptr<QSvgRenderer> drawing) : drawing_(std::move(drawing)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap shown = scaledPixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state, dpr);
    const QSize logical = (QSizeF(shown.size()) / dpr).toSize();
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2,
                                                      (rect.height() - logical.height()) / 2),
                              logical),
                        shown);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // `pixels` is the size in the screen's own pixels (QIcon has already applied `scale`).
  QPixmap scaledPixmap(const QSize& pixels, QIcon::Mode mode, QIcon::State, qreal scale) override {
    QPixmap drawn = Render(*drawing_, pixels, scale);
    if (mode != QIcon::Disabled) return drawn;
    QStyleOption option;
    return QApplication::style()->generatedIconPixmap(QIcon::Disabled, drawn, &option);
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return drawing_->defaultSize().scaled(size, Qt::KeepAspectRatio);
  }
  QIconEngine* clone() const override { return new DrawingIconEngine(drawing_); }

 private:
  std::shared_ptr<QSvgRenderer> drawing_;
};

}  // namespace

QIcon ProgramDrawingIcon(Context& cx, const std::string& name) {
  if (auto drawing = LoadDrawing(cx, name)) return QIcon(new DrawingIconEngine(std::move(drawing)));
  const QPixmap picture = ProgramPicture(cx, name + ".jpg");
  return picture.isNull() ? QIcon() : QIcon(picture);
}

QPixmap ProgramDrawingPixmap(Context& cx, const std::string& name, qreal dpr) {
  if (auto drawing = LoadDrawing(cx, name)) return Render(*drawing, (QSizeF(drawing->defaultSize()) * dpr).toSize(), dpr);
  return ProgramPicture(cx, name + ".jpg");
}

}  // namespace pv
