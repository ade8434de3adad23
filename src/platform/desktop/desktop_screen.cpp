// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_screen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace pv {

ScreenSize DesktopScreen::Size() {
  QWidget* active = QApplication::activeWindow();
  QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  return {size.width(), size.height()};
}

}  // namespace pv
