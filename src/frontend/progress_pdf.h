// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable progress report: one page for each lesson played, with the student's name,
// the period of the records, the lesson's summary table and the chart of each of its
// activities with its summary in words; the first page also has the lesson overview.

#include <QString>

class QIODevice;
class QPainter;
class QRectF;

namespace pv {

struct ActivityProgress;
struct ProgressReport;

// The chart of an activity drawn into a rectangle of any painter (a PDF page, a picture).
void PaintProgressChart(QPainter& painter, const QRectF& target, const ActivityProgress& activity, qreal points);

// False, with the reason, when the report could not be written to the device.
bool WriteProgressPdf(const ProgressReport& report, QIODevice& device, QString& error);

}  // namespace pv
