// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bold frame round the control that has the keyboard focus in a teacher's window. The
// style's own focus mark is a thin line in a pale colour, easily lost; a teacher who works
// the windows by keyboard must see at a glance where the next key goes.

#include <QPointer>
#include <QWidget>

namespace pv {

class FocusRing : public QWidget {
 public:
  static constexpr int kWidth = 3;  // pixels, drawn just outside the control

  // Follows the focus among the controls of `window` for the window's life.
  explicit FocusRing(QWidget* window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(QWidget* focused);
  void Place();

  QWidget* window_;
  QPointer<QWidget> target_;  // watched with its parents up to the window
};

// From now on every message box of the program (a question, a notice) frames its focus
// the same way when it shows.
void FrameTheFocusInMessageBoxes();

}  // namespace pv
