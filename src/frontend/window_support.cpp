// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/window_support.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include "frontend/focus_ring.h"
#include "state/context.h"
#include "students/students.h"

namespace pv {

QString Text(const std::string& text) { return QString::fromStdString(text); }

void CentreOnScreen(QWidget* window) {
  window->adjustSize();
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize size = window->frameGeometry().size().expandedTo(window->size());
  window->move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

void PrepareForKeyboardAndScreenReaders(QWidget* root) {
  for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
    if (button->accessibleName().isEmpty() && !button->text().isEmpty()) {
      button->setAccessibleName(button->text().remove(QLatin1Char('&')));
    }
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
  }
  for (QLabel* label : root->findChildren<QLabel*>()) {
    if (label->accessibleName().isEmpty()) label->setAccessibleName(label->text());
  }
  for (QGroupBox* group : root->findChildren<QGroupBox*>()) {
    if (group->accessibleName().isEmpty()) group->setAccessibleName(group->title());
  }
  new FocusRing(root);
}

QLabel* Note(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

void ShowList(QListWidget* widget, const ListControl& list) {
  const QSignalBlocker quiet(widget);
  QStringList items;
  for (const std::string& item : list.items) items << Text(item);
  bool same = widget->count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = widget->item(i)->text() == items[i];
  if (!same) {
    widget->clear();
    widget->addItems(items);
  }
  if (list.selected >= 0 && list.selected < widget->count()) {
    widget->setCurrentRow(list.selected);
  } else {
    widget->setCurrentRow(-1);
    widget->clearSelection();
  }
}

void OnHighlightChanged(QListWidget* widget, std::function<void(int row)> chosen) {
  QObject::connect(widget, &QListWidget::itemSelectionChanged, widget, [widget, chosen = std::move(chosen)] {
    const QList<QListWidgetItem*> highlighted = widget->selectedItems();
    chosen(highlighted.isEmpty() ? -1 : widget->row(highlighted.front()));
  });
}

QImage ToImage(const Surface& surface) {
  QImage image(surface.Width(), surface.Height(), QImage::Format_RGB32);
  for (int y = 0; y < surface.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const Pixel* row = surface.Row(y);
    for (int x = 0; x < surface.Width(); ++x) line[x] = 0xff000000u | row[x];
  }
  return image;
}

QPixmap ProgramPicture(Context& cx, const std::string& picture, const std::string& mask) {
  const PictureLoad loaded = cx.platform.pictures->Load(cx.InMediaFolder(picture));
  if (!loaded.Ok()) return {};
  QImage image = ToImage(loaded.surface);
  if (!mask.empty()) {
    const PictureLoad masked = cx.platform.pictures->Load(cx.InMediaFolder(mask));
    if (masked.Ok() && masked.surface.Width() == image.width() && masked.surface.Height() == image.height()) {
      image = image.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          // The mask is white outside the shape; JPEG noise is cut off at the middle grey.
          if (qGray(masked.surface.At(x, y)) > 127) line[x] = 0;
        }
      }
    }
  }
  return QPixmap::fromImage(image);
}

}  // namespace pv
