// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/progress_summary.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace pv {

namespace {

constexpr std::size_t kStretch = 3;

SessionPresses Over(std::vector<Session>::const_iterator from, std::vector<Session>::const_iterator to) {
  SessionPresses sum;
  for (auto it = from; it != to; ++it) sum += it->presses;
  return sum;
}

// Lesson 0 (titles of no lesson) goes after the lessons.
int LessonOrder(int lesson) { return lesson == 0 ? 100 : lesson; }

}  // namespace

std::optional<double> SessionPresses::AppropriatePerMinute() const {
  if (seconds <= 0) return std::nullopt;
  return static_cast<double>(Appropriate()) * 60.0 / static_cast<double>(seconds);
}

std::optional<double> SessionPresses::InappropriateShare() const {
  if (all <= 0) return std::nullopt;
  return static_cast<double>(inappropriate) / static_cast<double>(all);
}

SessionPresses& SessionPresses::operator+=(const SessionPresses& other) {
  seconds += other.seconds;
  all += other.all;
  inappropriate += other.inappropriate;
  return *this;
}

SessionPresses PressesOf(const TableRecord& record, const ActivityKind& kind) {
  const long long counted = static_cast<long long>(record.left) + record.right;
  const long long inappropriate = static_cast<long long>(record.inappropriateLeft) + record.inappropriateRight;
  const long long all = InappropriateOutsidePresses(kind) ? counted + inappropriate : counted;
  // A table edited by hand may claim more inappropriate presses than presses.
  return {record.seconds, all, std::min(inappropriate, all)};
}

Progress SummariseProgress(const std::vector<TableRecord>& newestFirst) {
  std::vector<const TableRecord*> played;
  for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) played.push_back(&*it);
  std::stable_sort(played.begin(), played.end(), [](const TableRecord* a, const TableRecord* b) { return a->date < b->date; });

  Progress progress;
  std::map<std::string, std::size_t> byTitle;
  for (const TableRecord* record : played) {
    auto [it, added] = byTitle.try_emplace(record->activity, progress.activities.size());
    if (added) progress.activities.push_back({record->activity, KindOfActivity(record->activity), {}, 0, {}, {}});
    ActivityProgress& activity = progress.activities[it->second];
    activity.sessions.push_back({record->date, PressesOf(*record, activity.kind)});
    activity.totalSeconds += record->seconds;
  }
  for (ActivityProgress& a : progress.activities) {
    const std::size_t n = std::min(kStretch, a.sessions.size());
    a.firstThree = Over(a.sessions.begin(), a.sessions.begin() + static_cast<std::ptrdiff_t>(n));
    a.lastThree = Over(a.sessions.end() - static_cast<std::ptrdiff_t>(n), a.sessions.end());
  }
  std::sort(progress.activities.begin(), progress.activities.end(), [](const ActivityProgress& a, const ActivityProgress& b) {
    return std::tuple(LessonOrder(a.kind.lesson), a.kind.segment, a.kind.stage, a.title) <
           std::tuple(LessonOrder(b.kind.lesson), b.kind.segment, b.kind.stage, b.title);
  });

  for (const ActivityProgress& a : progress.activities) {
    if (progress.lessons.empty() || progress.lessons.back().lesson != a.kind.lesson) {
      progress.lessons.push_back({a.kind.lesson, 0, 0, a.sessions.back().date});
    }
    LessonProgress& lesson = progress.lessons.back();
    lesson.sessions += static_cast<int>(a.sessions.size());
    ++lesson.activities;
    lesson.last = std::max(lesson.last, a.sessions.back().date);
  }
  progress.sessions = static_cast<int>(played.size());
  if (!played.empty()) {
    progress.first = played.front()->date;
    progress.last = played.back()->date;
  }
  return progress;
}

}  // namespace pv
