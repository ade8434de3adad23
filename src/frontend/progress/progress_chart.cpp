// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress/progress_chart.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>

#include "frontend/model/progress_evidence.h"
#include "frontend/model/progress_report.h"
#include "frontend/window_support.h"

namespace pv {

namespace {

const QColor kBlue(0x00, 0x72, 0xB2);
const QColor kVermilion(0xD5, 0x5E, 0x00);
const QColor kGreen(0x00, 0x9E, 0x73);
const QColor kPurple(0xCC, 0x79, 0xA7);

// Above this many points the markers would only cover the line: it is drawn alone.
constexpr qsizetype kMostMarkers = 400;
// A line of more points than a chart is wide in pixels looks the same drawn through the
// lowest and the highest point of each of this many stretches of the dates, and is drawn in
// a fraction of the time.
constexpr qsizetype kStretches = 600;
// The room below 0 and above the top of a value axis, as a share of its span, so that a
// series at 0 % or at the top is not hidden by the axis or the frame.
constexpr qreal kAxisRoom = 0.04;
constexpr const char* kWantedTitlePoints = "pvTitlePoints";

QFont Sized(qreal points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The dates of the points as the date axis counts them: milliseconds since 1970 in UTC of the
// local time. The local midnight of each day is looked up once for all its sessions.
class Timeline {
 public:
  qreal operator()(const LocalDateTime& t) {
    const QDate day(t.year, t.month, t.day);
    if (day != day_) {
      day_ = day;
      midnight_ = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
    }
    return static_cast<qreal>(midnight_ + (t.hour * 60LL + t.minute) * 60'000);
  }

 private:
  QDate day_;
  qint64 midnight_ = 0;
};

struct Style {
  QString name;
  QColor colour;
  Qt::PenStyle line;
  QScatterSeries::MarkerShape marker;
};

// The points a line is drawn through: all of them, or for a long line the lowest and the
// highest of each stretch of the dates, in their order.
QList<QPointF> Drawn(const QList<QPointF>& points) {
  if (points.size() <= 2 * kStretches) return points;
  const qreal first = points.front().x(), span = points.back().x() - first;
  QList<QPointF> drawn;
  drawn.reserve(2 * kStretches + 2);
  qsizetype begin = 0;
  while (begin < points.size()) {
    const qsizetype stretch = span > 0 ? static_cast<qsizetype>((points[begin].x() - first) / span * kStretches) : 0;
    qsizetype end = begin, low = begin, high = begin;
    while (end < points.size() &&
           (span > 0 ? static_cast<qsizetype>((points[end].x() - first) / span * kStretches) : 0) == stretch) {
      if (points[end].y() < points[low].y()) low = end;
      if (points[end].y() > points[high].y()) high = end;
      ++end;
    }
    drawn.append(points[std::min(low, high)]);
    if (low != high) drawn.append(points[std::max(low, high)]);
    begin = end;
  }
  return drawn;
}

// One measure: a line, and markers on it that the legend shows; both filled at once.
void AddMeasure(QChart* chart, const Style& style, const QList<QPointF>& points, qreal size) {
  auto* line = new QLineSeries;
  line->setName(style.name);
  // A long line goes up and down too often for dashes to show (and dashing it would take
  // seconds): it is drawn solid and thinner, and told apart by its colour and axis.
  const bool many = points.size() > kMostMarkers;
  line->setPen(QPen(style.colour, many ? size / 8 : size / 4, many ? Qt::SolidLine : style.line, Qt::RoundCap,
                    Qt::RoundJoin));
  line->replace(Drawn(points));
  auto* markers = new QScatterSeries;
  markers->setName(style.name);
  markers->setMarkerShape(style.marker);
  markers->setMarkerSize(size * 1.1);
  markers->setColor(style.colour);
  markers->setBorderColor(Qt::black);
  if (!many) markers->replace(points);
  chart->addSeries(line);
  chart->addSeries(markers);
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
  axis->setRange(-top * kAxisRoom, top * (1 + kAxisRoom));
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(top / 5);
  axis->setLabelFormat("%.3g");
  axis->setTitleText(title);
  axis->setTitleBrush(colour.darker(115));
  axis->setTitleFont(Sized(points, true));
  axis->setProperty(kWantedTitlePoints, points);
  axis->setLabelsFont(Sized(points));
  axis->setLabelsColor(Qt::black);
  axis->setLinePen(QPen(colour, 2));
  axis->setGridLineColor(QColor(0xBB, 0xBB, 0xBB));
  return axis;
}

QDateTimeAxis* DateAxis(const ActivityProgress& activity, qreal points) {
  auto* dates = new QDateTimeAxis;
  const LocalDateTime& f = activity.points.front().date;
  const LocalDateTime& l = activity.points.back().date;
  const QDateTime first(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute));
  const QDateTime last(QDate(l.year, l.month, l.day), QTime(l.hour, l.minute));
  const qint64 span = first.secsTo(last);
  // Sessions of one day are told apart by their time, those of years by their month.
  const bool oneDay = first.date() == last.date();
  const QString day = QCoreApplication::translate("ProgressChart", "M/d/yy");
  dates->setFormat(oneDay ? QCoreApplication::translate("ProgressChart", "h:mm AP")
                   : span > 400 * 86400LL ? QCoreApplication::translate("ProgressChart", "MMM yyyy")
                                          : day);
  const qint64 margin = span == 0 ? 3600 : std::max<qint64>(span / 20, 60);
  dates->setRange(first.addSecs(-margin), last.addSecs(margin));
  dates->setTickCount(std::clamp<int>(static_cast<int>(activity.points.size()) + 1, 3, 6));
  dates->setTitleText(oneDay ? QCoreApplication::translate("ProgressChart", "Time on %1").arg(first.toString(day))
                             : QCoreApplication::translate("ProgressChart", "Date"));
  dates->setTitleFont(Sized(points, true));
  dates->setLabelsFont(Sized(points));
  dates->setLabelsColor(Qt::black);
  dates->setLinePen(QPen(Qt::black, 2));
  dates->setGridLineColor(QColor(0xBB, 0xBB, 0xBB));
  return dates;
}

// The points of one measure of every session that has it, and the highest value.
template <class Measure>
QList<QPointF> PointsOf(const ActivityProgress& activity, Measure measure, qreal& highest) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(activity.points.size()));
  Timeline when;
  for (const Session& s : activity.points) {
    if (const std::optional<double> value = measure(s.presses)) {
      points.append(QPointF(when(s.date), *value));
      highest = std::max(highest, static_cast<qreal>(*value));
    }
  }
  return points;
}

// The points of one measure of the press log's evidence, at the dates of the chart's points.
template <class Measure>
QList<QPointF> EvidencePointsOf(const ActivityProgress& activity, const ChartEvidence& evidence, Measure measure, qreal& highest) {
  QList<QPointF> points;
  Timeline when;
  for (std::size_t i = 0; i < activity.points.size() && i < evidence.points.size(); ++i) {
    if (const std::optional<double> value = measure(evidence.points[i])) {
      points.append(QPointF(when(activity.points[i].date), *value));
      highest = std::max(highest, static_cast<qreal>(*value));
    }
  }
  return points;
}

// A goal: a dotted line across the dates at its value.
QList<QPointF> GoalLine(const ActivityProgress& activity, double value) {
  Timeline when;
  return {QPointF(when(activity.points.front().date) - 86'400'000, value),
          QPointF(when(activity.points.back().date) + 86'400'000, value)};
}

std::optional<double> Percent(std::optional<double> share) { return share ? std::optional<double>(*share * 100) : std::nullopt; }

}  // namespace

QChart* MakeProgressChart(const ActivityProgress& activity, ChartKind kind, qreal points, const ChartEvidence* evidence) {
  auto* chart = new QChart;
  chart->setTitle(Text(ChartTitle(activity)));
  chart->setTitleFont(Sized(points * 1.3, true));
  chart->setTitleBrush(Qt::black);
  chart->setBackgroundBrush(Qt::white);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->layout()->setContentsMargins(0, 0, 0, 0);

  qreal highest = 0, percentTop = 0;
  qsizetype rightFrom = 2;  // the series from this one on are drawn on the right axis
  QValueAxis* left = nullptr;
  QValueAxis* right = nullptr;
  if (kind == ChartKind::Presses) {
    const QList<QPointF> rate = PointsOf(activity, [](const SessionPresses& p) { return p.AppropriatePerMinute(); }, highest);
    const QList<QPointF> share = PointsOf(
        activity,
        [](const SessionPresses& p) {
          const std::optional<double> s = p.InappropriateShare();
          return s ? std::optional<double>(*s * 100) : std::nullopt;
        },
        percentTop);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Appropriate presses a minute"), kBlue, Qt::SolidLine,
                QScatterSeries::MarkerShapeCircle},
               rate, points);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Inappropriate presses (%)"), kVermilion, Qt::DashLine,
                QScatterSeries::MarkerShapeRectangle},
               share, points);
    left = ValueAxis(QCoreApplication::translate("ProgressChart", "Appropriate a minute"), kBlue,
                     RoundUp(highest * 1.1), points);
    right = ValueAxis(QCoreApplication::translate("ProgressChart", "Inappropriate (%)"), kVermilion, 100, points);
    right->setGridLineVisible(false);  // its lines are the left axis's
  } else if (kind == ChartKind::Evidence) {
    const ChartEvidence none;
    const ChartEvidence& e = evidence ? *evidence : none;
    const QList<QPointF> stepShare = EvidencePointsOf(
        activity, e, [](const SessionEvidence& s) { return Percent(s.step.UnpromptedShare()); }, percentTop);
    const QList<QPointF> selectShare = EvidencePointsOf(
        activity, e, [](const SessionEvidence& s) { return Percent(s.select.UnpromptedShare()); }, percentTop);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Step %"), kGreen, Qt::SolidLine,
                QScatterSeries::MarkerShapeTriangle},
               stepShare, points);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Select %"), kPurple, Qt::SolidLine,
                QScatterSeries::MarkerShapeRotatedRectangle},
               selectShare, points);
    if (e.unpromptedGoal) {
      AddMeasure(chart,
                 {QCoreApplication::translate("ProgressChart", "Goal %"), Qt::black, Qt::DotLine,
                  QScatterSeries::MarkerShapeStar},
                 GoalLine(activity, *e.unpromptedGoal), points);
    }
    rightFrom = chart->series().size();
    const QList<QPointF> stepTime = EvidencePointsOf(
        activity, e, [](const SessionEvidence& s) { return s.step.MedianLatencySeconds(); }, highest);
    const QList<QPointF> selectTime = EvidencePointsOf(
        activity, e, [](const SessionEvidence& s) { return s.select.MedianLatencySeconds(); }, highest);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Step s"), kGreen, Qt::DashLine,
                QScatterSeries::MarkerShapeCircle},
               stepTime, points);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Select s"), kPurple, Qt::DashDotLine,
                QScatterSeries::MarkerShapeRectangle},
               selectTime, points);
    if (e.medianLatencyGoal) {
      AddMeasure(chart,
                 {QCoreApplication::translate("ProgressChart", "Goal s"), kVermilion, Qt::DotLine,
                  QScatterSeries::MarkerShapeStar},
                 GoalLine(activity, *e.medianLatencyGoal), points);
      highest = std::max(highest, static_cast<qreal>(*e.medianLatencyGoal));
    }
    left = ValueAxis(QCoreApplication::translate("ProgressChart", "Without a prompt (%)"), Qt::black, 100, points);
    right = ValueAxis(QCoreApplication::translate("ProgressChart", "Time to press (s)"), kVermilion,
                      RoundUp(highest * 1.1), points);
    right->setGridLineVisible(false);
  } else {
    const QList<QPointF> step = PointsOf(
        activity, [](const SessionPresses& p) { return p.StepPerMinute(); }, highest);
    const QList<QPointF> select = PointsOf(
        activity, [](const SessionPresses& p) { return p.SelectPerMinute(); }, highest);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Step presses a minute"), kGreen, Qt::SolidLine,
                QScatterSeries::MarkerShapeTriangle},
               step, points);
    AddMeasure(chart,
               {QCoreApplication::translate("ProgressChart", "Select presses a minute"), kPurple, Qt::DashDotLine,
                QScatterSeries::MarkerShapeRotatedRectangle},
               select, points);
    left = ValueAxis(QCoreApplication::translate("ProgressChart", "Presses a minute"), Qt::black,
                     RoundUp(highest * 1.1), points);
  }

  QDateTimeAxis* dates = DateAxis(activity, points);
  chart->addAxis(dates, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  if (right) chart->addAxis(right, Qt::AlignRight);
  const QList<QAbstractSeries*> series = chart->series();
  for (qsizetype i = 0; i < series.size(); ++i) {
    series[i]->attachAxis(dates);
    // Each measure is a line and its markers; the second measure of the Presses chart is
    // on the right.
    series[i]->attachAxis(right && i >= rightFrom ? right : left);
  }

  QLegend* legend = chart->legend();
  legend->setAlignment(Qt::AlignBottom);
  legend->setFont(Sized(points));
  legend->setLabelColor(Qt::black);
  legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
  for (qsizetype i = 0; i < series.size(); i += 2) {
    for (QLegendMarker* marker : legend->markers(series[i])) marker->setVisible(false);
  }
  QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { FitAxisTitles(chart); });
  return chart;
}

bool FitAxisTitles(QChart* chart) {
  const qreal room = chart->plotArea().height() - 4;
  if (room <= 0) return false;
  bool changed = false;
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
    const qreal wanted = axis->property(kWantedTitlePoints).toReal();
    if (wanted <= 0) continue;
    QFont font = axis->titleFont();
    qreal size = wanted;
    while (size > 5 && QFontMetricsF(Sized(size, true)).horizontalAdvance(axis->titleText()) > room) size -= 0.5;
    if (std::abs(font.pointSizeF() - size) > 0.01) {
      font.setPointSizeF(size);
      axis->setTitleFont(font);
      changed = true;
    }
  }
  return changed;
}

}  // namespace pv
