// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sample student's report (.sta), as the "Simple Format" button opens it: plain text in
// a text editor's window.

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sample_folder.h"
#include "shots.h"

namespace pv::guide {

void ShootReport(const Session& s) {
  const std::string file = std::string(kSampleStudent) + ".sta";
  std::ifstream in(s.cx.InMediaFolder(file), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in || bytes.str().empty()) throw std::runtime_error("no sample report " + file);
  QString text = QString::fromStdString(bytes.str());
  text.remove(QLatin1Char('\r'));

  QPlainTextEdit editor;
  editor.setWindowTitle(QString::fromStdString(file));
  editor.setReadOnly(true);
  editor.setLineWrapMode(QPlainTextEdit::NoWrap);
  editor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor.setPlainText(text.trimmed());
  const QFontMetrics metrics(editor.font());
  const int lines = static_cast<int>(text.trimmed().count(QLatin1Char('\n'))) + 1;
  editor.resize(metrics.horizontalAdvance(QString(56, QLatin1Char('x'))) + 24, metrics.lineSpacing() * (lines + 1) + 12);
  editor.show();
  s.SaveWindow(&editor, "guide_report.png");
}

}  // namespace pv::guide
