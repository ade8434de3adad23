// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable progress report. The first page: the student's name, who made the report,
// the period, what the numbers mean, the lesson overview and the summary of every activity.
// Then the pages of each lesson played: its summary table and, for each of its activities,
// its two charts with their summary in words. A table longer than a page goes on over the
// next, with its heading again.

#include <QSize>
#include <QString>
#include <string>

class QIODevice;
class QImage;
class QPainter;
class QRectF;

namespace pv {

struct ActivityProgress;
struct ChartEvidence;
struct ProgressReport;
struct ReportAuthor;
enum class ChartKind;

// A chart of an activity drawn into a rectangle of any painter (a PDF page, a picture);
// `title` replaces the chart's own when given.
void PaintProgressChart(QPainter& painter, const QRectF& target, const ActivityProgress& activity, ChartKind kind,
                        qreal points, const QString& title = {}, const ChartEvidence* evidence = nullptr);

// The chart as a picture to save: at least 1600 x 1000, titled with the student and the
// period.
inline constexpr QSize kChartPictureSize{1800, 1100};
QImage ProgressChartPicture(const std::string& student, const ActivityProgress& activity, ChartKind kind,
                            const ChartEvidence* evidence = nullptr);

// False, with the reason, when the report could not be written to the device.
bool WriteProgressPdf(const ProgressReport& report, const ReportAuthor& author, QIODevice& device, QString& error);

}  // namespace pv
