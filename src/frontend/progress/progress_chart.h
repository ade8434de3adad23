// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The charts of one activity's sessions over the dates. Colours that stay apart for
// colour-blind readers (the Okabe-Ito palette), and besides the colour a line style and a
// marker shape of each series, so that print in grey tells them apart too.
//
// Every series is filled in one call and every axis set once: a chart of 100,000 sessions
// is made as fast as one of ten.

#include <QtCharts/QChart>

namespace pv {

struct ActivityProgress;
struct ChartEvidence;

enum class ChartKind {
  Presses,   // appropriate presses a minute, and the share of inappropriate presses
  Switches,  // presses a minute of the Step switch and of the Select switch
  Evidence,  // from the press log: each switch's share without a prompt and median time to press, with the goals
};

// `points` is the size of the chart's body text; titles are larger. The axis titles shrink
// to the height of the chart's plot, so that they are always whole. The Evidence chart
// draws `evidence` (none: an empty chart).
QChart* MakeProgressChart(const ActivityProgress& activity, ChartKind kind, qreal points,
                          const ChartEvidence* evidence = nullptr);

// Sizes the vertical axes' titles to the plot as it is laid out now; true when one changed.
bool FitAxisTitles(QChart* chart);

}  // namespace pv
