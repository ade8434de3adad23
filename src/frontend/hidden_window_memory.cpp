// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/hidden_window_memory.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace pv {

namespace {

class BackingStoreRelease : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Not when the desktop minimises the window (a spontaneous hide): only when we hide it.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
      auto* window = static_cast<QWidget*>(watched);
      // An empty size frees the image; the next paint of the shown window sizes it anew
      // and repaints everything, since the size differs from the window's.
      if (QBackingStore* store = window->backingStore(); store && !window->isVisible()) store->resize(QSize(0, 0));
    }
    return false;
  }
};

}  // namespace

void ReleaseBackingStoreWhenHidden(QWidget* window) {
  // Checked on the X server's backing store; other platforms keep theirs as they do.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  window->installEventFilter(new BackingStoreRelease(window));
}

}  // namespace pv
