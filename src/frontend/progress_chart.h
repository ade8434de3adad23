// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart of one activity's sessions: appropriate presses a minute and the share of
// inappropriate presses, over the dates. Two colours that stay apart for colour-blind
// readers (blue and vermilion of the Okabe-Ito palette), and besides the colour a solid line
// with round markers and a dashed line with square ones, so that print in grey tells them
// apart too.

#include <QtCharts/QChart>

namespace pv {

struct ActivityProgress;

// `points` is the size of the chart's body text; titles are larger.
QChart* MakeProgressChart(const ActivityProgress& activity, qreal points);

}  // namespace pv
