// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress_pdf.h"

#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QIODevice>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <vector>

#include "frontend/model/progress_report.h"
#include "frontend/progress_chart.h"
#include "frontend/window_support.h"
#include "platform/platform.h"

namespace pv {

namespace {

// The page is laid out in points.
constexpr int kPointsPerInch = 72;
constexpr qreal kBody = 9;
constexpr qreal kGap = 8;

QFont Sized(qreal points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Draws a line of text at the top of `area` and takes its height off it.
void Line(QPainter& p, QRectF& area, const QString& text, const QFont& font, int flags = Qt::AlignLeft) {
  p.setFont(font);
  const QRectF used = p.boundingRect(area, flags | Qt::TextWordWrap, text);
  p.drawText(area, flags | Qt::TextWordWrap, text);
  area.setTop(used.bottom() + kGap / 2);
}

// A table of text with a shaded heading row, at the top of `area`; its height is taken off.
template <std::size_t N>
void Table(QPainter& p, QRectF& area, const std::array<const char*, N>& columns,
           const std::vector<std::array<std::string, N>>& rows, qreal points = kBody) {
  const QFont body = Sized(points), bold = Sized(points, true);
  const QFontMetricsF plain(body, p.device()), strong(bold, p.device());
  std::array<qreal, N> widths{};
  qreal headingHeight = 0;
  for (std::size_t c = 0; c < N; ++c) {
    const QRectF heading = strong.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignCenter, columns[c]);
    widths[c] = heading.width();
    headingHeight = std::max(headingHeight, heading.height());
    for (const auto& row : rows) widths[c] = std::max(widths[c], plain.horizontalAdvance(Text(row[c])));
  }
  const qreal padding = 4;
  qreal total = 0;
  for (qreal& w : widths) total += (w += 2 * padding + 2);
  // A table too wide for the page is written smaller; one narrower spans it.
  if (total > area.width() && points > 6) {
    Table(p, area, columns, rows, std::max<qreal>(6, points * area.width() / total - 0.25));
    return;
  }
  const qreal scale = area.width() / total;
  const qreal rowHeight = plain.height() + padding;
  headingHeight += padding;

  p.setPen(QPen(Qt::black, 0.5));
  qreal y = area.top();
  auto drawRow = [&](qreal height, auto textOf, const QFont& font, bool shaded) {
    qreal x = area.left();
    p.setFont(font);
    for (std::size_t c = 0; c < N; ++c) {
      const QRectF cell(x, y, widths[c] * scale, height);
      if (shaded) p.fillRect(cell, QColor(0xE6, 0xE6, 0xE6));
      p.drawRect(cell);
      p.drawText(cell.adjusted(padding, 0, -padding, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                 textOf(c));
      x += cell.width();
    }
    y += height;
  };
  drawRow(headingHeight, [&](std::size_t c) { return QString(columns[c]); }, bold, true);
  for (const auto& row : rows) drawRow(rowHeight, [&](std::size_t c) { return Text(row[c]); }, body, false);
  area.setTop(y + kGap);
}

void Page(QPainter& p, const QRectF& page, const ProgressReport& report, const ReportPage& lesson, int number, int pages) {
  QRectF area = page;
  // The footer first, so that the charts know where to stop.
  p.setFont(Sized(kBody - 1));
  const QString footer = Text(std::string("Made with ") + kProgramTitle + " on ") +
                         QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat) +
                         Text("; page " + std::to_string(number) + " of " + std::to_string(pages));
  const qreal footerHeight = QFontMetricsF(p.font(), p.device()).height();
  p.drawText(QRectF(page.left(), page.bottom() - footerHeight, page.width(), footerHeight), Qt::AlignRight, footer);
  area.setBottom(page.bottom() - footerHeight - kGap);

  Line(p, area, Text(ProgressHeading(report.student)), Sized(18, true));
  Line(p, area, Text(PeriodText(report.progress)), Sized(kBody + 2));
  if (number == 1) {
    if (!report.note.empty()) Line(p, area, Text(report.note), Sized(kBody));
    Line(p, area, "Lessons played", Sized(kBody + 2, true));
    Table(p, area, kLessonColumns, LessonRows(report.progress));
  }
  Line(p, area, Text(LessonName(lesson.lesson)), Sized(14, true));
  Table(p, area, kSummaryColumns, SummaryRows(report.progress, lesson.lesson));

  // The charts fill what is left, one or two across, each with its summary in words.
  const int count = static_cast<int>(lesson.activities.size());
  const int across = count <= 2 ? 1 : 2;
  const int down = (count + across - 1) / across;
  const qreal cellWidth = (area.width() - (across - 1) * kGap) / across;
  const qreal cellHeight = (area.height() - (down - 1) * kGap) / down;
  for (int i = 0; i < count; ++i) {
    const ActivityProgress& activity = report.progress.activities[lesson.activities[static_cast<std::size_t>(i)]];
    const QRectF cell(area.left() + (i % across) * (cellWidth + kGap), area.top() + (i / across) * (cellHeight + kGap),
                cellWidth, cellHeight);
    p.setFont(Sized(kBody - 1));
    const QString words = Text(ChartSummary(activity));
    const qreal wordsHeight = p.boundingRect(cell, Qt::AlignLeft | Qt::TextWordWrap, words).height();
    // A chart at most three quarters as tall as it is wide, its words right below it.
    const QRectF chart(cell.topLeft(), QSizeF(cell.width(), std::min(cell.height() - wordsHeight - kGap / 2, cell.width() * 0.75)));
    PaintProgressChart(p, chart, activity, kBody);
    p.drawText(QRectF(chart.left(), chart.bottom() + kGap / 2, cell.width(), wordsHeight), Qt::AlignLeft | Qt::TextWordWrap, words);
  }
}

}  // namespace

void PaintProgressChart(QPainter& painter, const QRectF& target, const ActivityProgress& activity, qreal points) {
  QGraphicsScene scene;
  QChart* chart = MakeProgressChart(activity, points);
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), target.size()));
  scene.setSceneRect(chart->geometry());
  scene.render(&painter, target, chart->geometry());
}

bool WriteProgressPdf(const ProgressReport& report, QIODevice& device, QString& error) {
  QPdfWriter writer(&device);
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(kPointsPerInch);
  writer.setTitle(Text(ProgressHeading(report.student)));
  writer.setCreator(kProgramTitle);

  QPainter painter;
  if (!painter.begin(&writer)) {
    error = device.errorString().isEmpty() ? QString("the file cannot be written") : device.errorString();
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const std::vector<ReportPage> pages = ReportPages(report.progress);
  const QRectF page(0, 0, writer.width(), writer.height());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) writer.newPage();
    Page(painter, page, report, pages[i], static_cast<int>(i + 1), static_cast<int>(pages.size()));
  }
  painter.end();
  return true;
}

}  // namespace pv
