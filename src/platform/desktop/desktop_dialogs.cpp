// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QMessageBox>

#include "platform/platform.h"

namespace pv {

namespace {

QMessageBox::StandardButton Ask(const std::string& text, const std::string& title,
                                QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
  const QString caption = QString::fromStdString(title.empty() ? kProgramTitle : title);
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(icon, caption, QString::fromStdString(text), buttons, owner);
  // The size of the window the message is about, not a desktop's smaller one for messages.
  QFont font = box.font();
  font.setPointSizeF((owner ? owner->font() : QApplication::font()).pointSizeF());
  box.setFont(font);
  box.setDefaultButton(QMessageBox::Ok);
  // The buttons speak the windows' language, whether or not the desktop has Qt's translations.
  box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Dialogs", "OK"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(QCoreApplication::translate("Dialogs", "Cancel"));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void DesktopDialogs::ShowMessage(const std::string& text, const std::string& title) {
  presenter_.Flush();
  Ask(text, title, QMessageBox::Ok, QMessageBox::Information);
}

bool DesktopDialogs::AskOkCancel(const std::string& text, const std::string& title) {
  presenter_.Flush();
  return Ask(text, title, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) ==
         QMessageBox::Ok;
}

}  // namespace pv
