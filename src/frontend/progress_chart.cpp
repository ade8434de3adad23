// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress_chart.h"

#include <QDateTime>
#include <QGraphicsLayout>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

#include "frontend/model/progress_report.h"
#include "frontend/window_support.h"

namespace pv {

namespace {

const QColor kBlue(0x00, 0x72, 0xB2);
const QColor kVermilion(0xD5, 0x5E, 0x00);

QFont Sized(qreal points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QDateTime When(const LocalDateTime& t) {
  return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute));
}

// One measure: a line, and markers on it that the legend shows.
struct Measure {
  QLineSeries* line;
  QScatterSeries* markers;
};

Measure AddMeasure(QChart* chart, const QString& name, const QColor& colour, Qt::PenStyle style,
                   QScatterSeries::MarkerShape shape, qreal points) {
  Measure m{new QLineSeries, new QScatterSeries};
  m.line->setName(name);
  m.line->setPen(QPen(colour, points / 4, style, Qt::RoundCap, Qt::RoundJoin));
  m.markers->setName(name);
  m.markers->setMarkerShape(shape);
  m.markers->setMarkerSize(points * 1.1);
  m.markers->setColor(colour);
  m.markers->setBorderColor(Qt::black);
  chart->addSeries(m.line);
  chart->addSeries(m.markers);
  return m;
}

// A round upper end for an axis that starts at 0: 1, 2 or 5 times a power of ten.
qreal RoundUp(qreal value) {
  if (value <= 0) return 1;
  const qreal power = std::pow(10.0, std::floor(std::log10(value)));
  for (const qreal step : {1.0, 2.0, 5.0, 10.0}) {
    if (value <= step * power) return step * power;
  }
  return 10 * power;
}

QValueAxis* ValueAxis(const QString& title, const QColor& colour, qreal top, qreal points) {
  auto* axis = new QValueAxis;
  axis->setRange(0, top);
  axis->setTickCount(6);
  axis->setLabelFormat("%.3g");
  axis->setTitleText(title);
  axis->setTitleBrush(colour.darker(115));
  axis->setTitleFont(Sized(points, true));
  axis->setLabelsFont(Sized(points));
  axis->setLabelsColor(Qt::black);
  axis->setLinePen(QPen(colour, 2));
  axis->setGridLineColor(QColor(0xBB, 0xBB, 0xBB));
  return axis;
}

}  // namespace

QChart* MakeProgressChart(const ActivityProgress& activity, qreal points) {
  auto* chart = new QChart;
  chart->setTitle(Text(ChartTitle(activity)));
  chart->setTitleFont(Sized(points * 1.3, true));
  chart->setTitleBrush(Qt::black);
  chart->setBackgroundBrush(Qt::white);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->layout()->setContentsMargins(0, 0, 0, 0);

  const Measure rate = AddMeasure(chart, "Appropriate presses a minute", kBlue, Qt::SolidLine,
                                  QScatterSeries::MarkerShapeCircle, points);
  const Measure share = AddMeasure(chart, "Inappropriate presses (%)", kVermilion, Qt::DashLine,
                                   QScatterSeries::MarkerShapeRectangle, points);
  qreal highestRate = 0;
  for (const Session& s : activity.sessions) {
    const qreal x = static_cast<qreal>(When(s.date).toMSecsSinceEpoch());
    if (const auto perMinute = s.presses.AppropriatePerMinute()) {
      rate.line->append(x, *perMinute);
      rate.markers->append(x, *perMinute);
      highestRate = std::max(highestRate, *perMinute);
    }
    if (const auto inappropriate = s.presses.InappropriateShare()) {
      share.line->append(x, *inappropriate * 100);
      share.markers->append(x, *inappropriate * 100);
    }
  }

  auto* dates = new QDateTimeAxis;
  QDateTime first = When(activity.sessions.front().date), last = When(activity.sessions.back().date);
  const qint64 span = first.secsTo(last);
  // Sessions of one day are told apart by their time.
  const bool oneDay = first.date() == last.date();
  dates->setFormat(oneDay ? "h:mm AP" : "M/d/yy");
  const qint64 margin = span == 0 ? 3600 : std::max<qint64>(span / 20, 60);
  dates->setRange(first.addSecs(-margin), last.addSecs(margin));
  dates->setTickCount(std::clamp<int>(static_cast<int>(activity.sessions.size()) + 1, 3, 6));
  dates->setTitleText(oneDay ? "Time on " + first.toString("M/d/yy") : QString("Date"));
  dates->setTitleFont(Sized(points, true));
  dates->setLabelsFont(Sized(points));
  dates->setLabelsColor(Qt::black);
  dates->setLinePen(QPen(Qt::black, 2));
  dates->setGridLineColor(QColor(0xBB, 0xBB, 0xBB));
  chart->addAxis(dates, Qt::AlignBottom);

  QValueAxis* perMinute = ValueAxis("Appropriate a minute", kBlue, RoundUp(highestRate * 1.1), points);
  chart->addAxis(perMinute, Qt::AlignLeft);
  QValueAxis* percent = ValueAxis("Inappropriate (%)", kVermilion, 100, points);
  chart->addAxis(percent, Qt::AlignRight);
  for (const auto& [m, axis] : {std::pair{rate, perMinute}, std::pair{share, percent}}) {
    for (QXYSeries* series : {static_cast<QXYSeries*>(m.line), static_cast<QXYSeries*>(m.markers)}) {
      series->attachAxis(dates);
      series->attachAxis(axis);
    }
  }

  QLegend* legend = chart->legend();
  legend->setAlignment(Qt::AlignBottom);
  legend->setFont(Sized(points));
  legend->setLabelColor(Qt::black);
  legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
  for (QLegendMarker* marker : legend->markers(rate.line)) marker->setVisible(false);
  for (QLegendMarker* marker : legend->markers(share.line)) marker->setVisible(false);
  return chart;
}

}  // namespace pv
