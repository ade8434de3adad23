// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include <QFont>
#include <QPainter>
#include <QRegularExpression>

namespace pv::pictures {

namespace {

constexpr int kLabelHeight = 34;
constexpr int kGap = 8;

QImage LoadOrThrow(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull()) throw std::runtime_error("cannot read " + path);
  return image.convertToFormat(QImage::Format_RGB32);
}

void FillCheckerboard(QPainter& p, const QRect& area) {
  constexpr int kSquare = 12;
  for (int y = area.top(); y < area.bottom(); y += kSquare) {
    for (int x = area.left(); x < area.right(); x += kSquare) {
      const bool dark = ((x - area.left()) / kSquare + (y - area.top()) / kSquare) % 2 != 0;
      p.fillRect(QRect(x, y, kSquare, kSquare).intersected(area),
                 dark ? QColor(96, 96, 96) : QColor(150, 150, 150));
    }
  }
}

// The picture where the mask is dark, transparent where it is light (as the stage sees it).
QImage CutOut(const QImage& picture, const QImage* mask) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  if (!mask) return out;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const bool through = x < mask->width() && y < mask->height() && qGray(mask->pixel(x, y)) >= 128;
      if (through) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  return out;
}

}  // namespace

QImage ComposeContactSheet(const std::vector<Recipe>& recipes, const SheetOptions& options) {
  const QRegularExpression only(QString::fromStdString(options.only));
  struct Entry {
    std::string name;
    QImage cut;
    QSize size;
  };
  std::vector<Entry> entries;
  for (const auto& recipe : recipes) {
    for (const auto& name : OutputNames(recipe)) {
      if (!options.only.empty() && !only.match(QString::fromStdString(name)).hasMatch()) continue;
      const QImage picture = LoadOrThrow(options.picture_dir + "/" + name + ".jpg");
      const std::string mask_name = MaskInUse(recipe, name);
      QImage mask;
      if (!mask_name.empty()) mask = LoadOrThrow(options.picture_dir + "/" + mask_name + ".jpg");
      entries.push_back({name, CutOut(picture, mask_name.empty() ? nullptr : &mask), picture.size()});
    }
  }
  if (entries.empty()) throw std::runtime_error("no pictures match");
  const int columns = std::min<int>(options.columns, static_cast<int>(entries.size()));
  const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
  const int cell_w = options.cell + kGap, cell_h = options.cell + kLabelHeight + kGap;
  QImage sheet(columns * cell_w + kGap, rows * cell_h + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 48));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  p.setFont(font);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const QRect cell(kGap + col * cell_w, kGap + row * cell_h, options.cell, options.cell);
    FillCheckerboard(p, cell);
    const QSize fitted = entries[i].size.scaled(cell.size(), Qt::KeepAspectRatio)
                             .boundedTo(entries[i].size);
    const QRect target(cell.left() + (cell.width() - fitted.width()) / 2,
                       cell.top() + (cell.height() - fitted.height()) / 2, fitted.width(),
                       fitted.height());
    p.drawImage(target, entries[i].cut);
    p.setPen(QColor(230, 230, 230));
    const QString label = QString::fromStdString(entries[i].name).remove("aobj_") +
                          QString("\n%1 x %2").arg(entries[i].size.width()).arg(entries[i].size.height());
    p.drawText(QRect(cell.left(), cell.bottom() + 2, cell.width(), kLabelHeight),
               Qt::AlignHCenter | Qt::AlignTop, label);
  }
  return sheet;
}

}  // namespace pv::pictures
