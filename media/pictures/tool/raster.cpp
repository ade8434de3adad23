// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>

namespace pv::pictures {

PictureAndMask SplitByCoverage(const QImage& rendered) {
  const QImage source = rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  PictureAndMask out{QImage(source.size(), QImage::Format_RGB32),
                     QImage(source.size(), QImage::Format_RGB32)};
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* pic = reinterpret_cast<QRgb*>(out.picture.scanLine(y));
    auto* mask = reinterpret_cast<QRgb*>(out.mask.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      const bool covered = qAlpha(in[x]) >= 128;
      // Premultiplied colour is the drawing composited over the black stage.
      pic[x] = covered ? qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) : qRgb(0, 0, 0);
      mask[x] = covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
  }
  return out;
}

PictureAndMask PaintOverGround(const QImage& rendered, QRgb ground) {
  QImage painted(rendered.size(), QImage::Format_RGB32);
  painted.fill(ground);
  {
    QPainter painter(&painted);
    painter.drawImage(0, 0, rendered);
  }
  QImage mask(rendered.size(), QImage::Format_RGB32);
  mask.fill(qRgb(0, 0, 0));
  return {painted, mask};
}

void DrawLightOutline(QImage& rendered, int width) {
  if (width <= 0) return;
  rendered = rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = rendered.width(), h = rendered.height();
  std::vector<char> inside(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
    for (int x = 0; x < w; ++x) inside[static_cast<std::size_t>(y) * w + x] = qAlpha(row[x]) >= 128;
  }
  std::vector<std::pair<int, int>> disc;
  for (int dy = -width; dy <= width; ++dy)
    for (int dx = -width; dx <= width; ++dx)
      if (dx * dx + dy * dy <= width * width) disc.emplace_back(dx, dy);
  auto outside = [&](int x, int y) {
    return x < 0 || y < 0 || x >= w || y >= h || !inside[static_cast<std::size_t>(y) * w + x];
  };
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(rendered.scanLine(y));
    for (int x = 0; x < w; ++x) {
      if (!inside[static_cast<std::size_t>(y) * w + x]) continue;
      for (const auto& [dx, dy] : disc) {
        if (outside(x + dx, y + dy)) {
          row[x] = kOutlineColour;
          break;
        }
      }
    }
  }
}

QImage RenderAtWidth(const QByteArray& svg, const Recipe& recipe, int width) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) throw std::runtime_error("cannot render " + recipe.source);
  const QRectF view = renderer.viewBoxF();
  const QSize size(width, int(std::lround(view.height() * width / view.width())));
  QImage rendered(size, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  QPainter painter(&rendered);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return rendered;
}

PictureAndMask Render(const QByteArray& svg, const Recipe& recipe) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) throw std::runtime_error("cannot render " + recipe.source);
  QRectF view = renderer.viewBoxF();
  if (recipe.crop) {
    const auto& c = *recipe.crop;
    view = QRectF(c[0], c[1], c[2], c[3]);
    renderer.setViewBox(view);
  }
  const QSize size(int(std::lround(view.width() * recipe.scale)),
                   int(std::lround(view.height() * recipe.scale)));
  QImage rendered(size, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  {
    QPainter painter(&rendered);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  if (recipe.flip_horizontal || recipe.flip_vertical) {
    rendered = rendered.mirrored(recipe.flip_horizontal, recipe.flip_vertical);
  }
  if (recipe.quarter_turns != 0) {
    rendered = rendered.transformed(QTransform().rotate(90.0 * recipe.quarter_turns));
  }
  DrawLightOutline(rendered, OutlineWidth(recipe));
  if (recipe.ground) return PaintOverGround(rendered, 0xFF000000u | *recipe.ground);
  return SplitByCoverage(rendered);
}

}  // namespace pv::pictures
