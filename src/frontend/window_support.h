// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teacher's windows share: centring, names for screen readers, list boxes that
// mirror the model, and pictures from the media folder.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QWidget;

namespace pv {

struct Context;
struct ListControl;
class Surface;

QString Text(const std::string& text);

// Puts the window in the middle of the screen it is on (or the primary screen).
void CentreOnScreen(QWidget* window);

// Every button, check box and label without an accessible name gets its caption as one;
// every push button answers Enter as well as the space bar; the control with the focus
// is framed boldly (FocusRing).
void PrepareForKeyboardAndScreenReaders(QWidget* root);

// A label of plain words that wraps: a page's explanation.
QLabel* Note(const QString& text, QWidget* parent);

// Makes the list widget show the model's entries and selection, without emitting signals.
void ShowList(QListWidget* widget, const ListControl& list);

// Calls `chosen` with the row the teacher highlighted (-1 when none is) whenever the
// highlighted entry changes. Qt's current row is not used: it is only the keyboard cursor,
// which the list puts on its first entry, not highlighted, when it gets the focus by Tab.
void OnHighlightChanged(QListWidget* widget, std::function<void(int row)> chosen);

// An opaque picture as Qt holds pictures.
QImage ToImage(const Surface& surface);

// A picture of the media folder, made see-through where its mask is white. A null
// pixmap when the picture cannot be loaded.
QPixmap ProgramPicture(Context& cx, const std::string& picture, const std::string& mask = "");

}  // namespace pv
