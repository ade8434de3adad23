#include "raster.h"

#include <cmath>
#include <stdexcept>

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
  return SplitByCoverage(rendered);
}

}  // namespace pv::pictures
