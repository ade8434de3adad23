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

auto Day(const LocalDateTime& t) { return std::tuple(t.year, t.month, t.day); }

bool Chosen(const LocalDateTime& date, const ProgressChoices& choices) {
  return (!choices.from || Day(date) >= Day(*choices.from)) && (!choices.to || Day(date) <= Day(*choices.to));
}

// The sessions of each day as one point.
std::vector<Session> ByDay(const std::vector<Session>& sessions) {
  std::vector<Session> days;
  for (const Session& s : sessions) {
    if (!days.empty() && SameDay(days.back().date, s.date)) {
      days.back().presses += s.presses;
      days.back().sessions += s.sessions;
    } else {
      days.push_back(s);
    }
  }
  return days;
}

}  // namespace

std::optional<double> SessionPresses::PerMinute(long long presses) const {
  if (seconds <= 0) return std::nullopt;
  return static_cast<double>(presses) * 60.0 / static_cast<double>(seconds);
}

std::optional<double> SessionPresses::InappropriateShare() const {
  if (All() <= 0) return std::nullopt;
  return static_cast<double>(inappropriate) / static_cast<double>(All());
}

SessionPresses& SessionPresses::operator+=(const SessionPresses& other) {
  seconds += other.seconds;
  step += other.step;
  select += other.select;
  inappropriate += other.inappropriate;
  return *this;
}

SessionPresses PressesOf(const TableRecord& record, const ActivityKind& kind) {
  // Where the disabled switch's presses are counted only as inappropriate, they are presses
  // of that switch all the same.
  const bool outside = InappropriateOutsidePresses(kind);
  SessionPresses p;
  p.seconds = record.seconds;
  p.step = record.left + (outside ? record.inappropriateLeft : 0LL);
  p.select = record.right + (outside ? record.inappropriateRight : 0LL);
  // A table edited by hand may claim more inappropriate presses than presses.
  p.inappropriate = std::min(static_cast<long long>(record.inappropriateLeft) + record.inappropriateRight, p.All());
  return p;
}

bool SameDay(const LocalDateTime& a, const LocalDateTime& b) { return Day(a) == Day(b); }

Progress SummariseProgress(const std::vector<TableRecord>& newestFirst, const ProgressChoices& choices) {
  std::vector<const TableRecord*> played;
  for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
    if (Chosen(it->date, choices)) played.push_back(&*it);
  }
  std::stable_sort(played.begin(), played.end(), [](const TableRecord* a, const TableRecord* b) { return a->date < b->date; });

  Progress progress;
  std::map<std::string, std::size_t> byTitle;
  for (const TableRecord* record : played) {
    auto [it, added] = byTitle.try_emplace(record->activity, progress.activities.size());
    if (added) {
      ActivityProgress activity;
      activity.title = record->activity;
      activity.kind = KindOfActivity(record->activity);
      progress.activities.push_back(std::move(activity));
    }
    ActivityProgress& activity = progress.activities[it->second];
    activity.points.push_back({record->date, PressesOf(*record, activity.kind)});
    activity.records.push_back(static_cast<std::size_t>(record - newestFirst.data()));
    activity.total += activity.points.back().presses;
  }
  for (ActivityProgress& a : progress.activities) {
    const std::size_t n = std::min(kStretch, a.points.size());
    a.firstThree = Over(a.points.begin(), a.points.begin() + static_cast<std::ptrdiff_t>(n));
    a.lastThree = Over(a.points.end() - static_cast<std::ptrdiff_t>(n), a.points.end());
    a.sessions = static_cast<int>(a.points.size());
    a.first = a.points.front().date;
    a.last = a.points.back().date;
    if (choices.dayPoints) a.points = ByDay(a.points);
  }
  std::sort(progress.activities.begin(), progress.activities.end(), [](const ActivityProgress& a, const ActivityProgress& b) {
    return std::tuple(LessonOrder(a.kind.lesson), a.kind.segment, a.kind.stage, a.title) <
           std::tuple(LessonOrder(b.kind.lesson), b.kind.segment, b.kind.stage, b.title);
  });

  for (const ActivityProgress& a : progress.activities) {
    if (progress.lessons.empty() || progress.lessons.back().lesson != a.kind.lesson) {
      progress.lessons.push_back({a.kind.lesson, 0, 0, a.last});
    }
    LessonProgress& lesson = progress.lessons.back();
    lesson.sessions += a.sessions;
    ++lesson.activities;
    lesson.last = std::max(lesson.last, a.last);
  }
  progress.sessions = static_cast<int>(played.size());
  if (!played.empty()) {
    progress.first = played.front()->date;
    progress.last = played.back()->date;
  }
  return progress;
}

}  // namespace pv
