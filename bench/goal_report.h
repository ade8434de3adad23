// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmarks' last lines: each figure with its goal, the ratio of the two, and whether
// the goal is met. The reporter remembers each benchmark's time (the median where there are
// repetitions) and counters, so that the lines can be printed after the table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pv::bench {

class GoalReporter : public benchmark::ConsoleReporter {
 public:
  struct Figures {
    double realSeconds = 0, cpuSeconds = 0;
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      const bool median = run.aggregate_name == "median";
      if (!median && (!run.aggregate_name.empty() || medians_.contains(name))) continue;
      if (median) medians_.insert(name);
      Figures& f = figures_[name];
      f.realSeconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      f.cpuSeconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      for (const auto& [key, counter] : run.counters) f.counters[key] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The figures of the first benchmark whose name begins with `prefix`; nullptr if none ran.
  const Figures* Find(const std::string& prefix) const {
    for (const auto& [name, f] : figures_) {
      if (name.starts_with(prefix)) return &f;
    }
    return nullptr;
  }

 private:
  std::map<std::string, Figures> figures_;
  std::set<std::string> medians_;
};

// "what: 12.3 ms, goal <= 60 ms (0.21 of it): met".
inline bool PrintGoal(const char* what, double figure, double goal, const char* unit, bool atMost = true) {
  const bool met = atMost ? figure <= goal : figure >= goal;
  std::printf("%s: %.3g %s, goal %s %.3g %s (%.2f of it): %s\n", what, figure, unit, atMost ? "<=" : ">=", goal, unit,
              goal != 0 ? figure / goal : 0.0, met ? "met" : "NOT MET");
  return met;
}

}  // namespace pv::bench
