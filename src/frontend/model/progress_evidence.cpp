// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/progress_evidence.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>

#include "base/file_operations.h"
#include "frontend/model/progress_report.h"
#include "frontend/model/progress_summary.h"
#include "runtime/press_log.h"
#include "students/students.h"

namespace pv {

namespace {

// Seconds on one scale for a line's moment and a record's minute.
double SecondsOf(int year, int month, int day, double secondOfDay) {
  using namespace std::chrono;
  const sys_days d{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                  std::chrono::day{static_cast<unsigned>(day)}}};
  return static_cast<double>(d.time_since_epoch().count()) * 86400.0 + secondOfDay;
}

double LineSeconds(const PressLogLine& l) { return SecondsOf(l.year, l.month, l.day, static_cast<double>(l.msOfDay) / 1000); }

struct Window {
  double from, to;  // the earliest start and the latest end the record allows
};

// A record names the minute its activity ended, and its whole seconds.
Window WindowOf(const TableRecord& r) {
  const double minute = SecondsOf(r.date.year, r.date.month, r.date.day, r.date.hour * 3600.0 + r.date.minute * 60.0);
  return {minute - static_cast<double>(r.seconds) - 1, minute + 60};
}

// Where the lines of the one session end and the next's begin, among the lines (sorted by
// time) from `first` to `end`: at the longest pause that lies where both windows allow.
std::size_t Parting(const std::vector<double>& t, std::size_t first, std::size_t end, const Window& one, const Window& next) {
  std::size_t cut = first;
  while (cut < end && t[cut] < next.from) ++cut;  // before the next can have begun
  double longest = -1;
  std::size_t best = cut;
  for (std::size_t k = cut; k <= end; ++k) {
    const double before = k > first ? t[k - 1] : next.from;
    const double after = k < end ? t[k] : one.to;
    if (after - before > longest) {
      longest = after - before;
      best = k;
    }
  }
  return best;
}

// The records' indexes oldest first; records of the same minute in the order written.
std::vector<std::size_t> OldestFirst(const std::vector<TableRecord>& records) {
  std::vector<std::size_t> order;
  for (std::size_t i = records.size(); i-- > 0;) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return records[a].date < records[b].date; });
  return order;
}

std::string SecondsText(std::optional<double> seconds) {
  if (!seconds) return "–";
  const long long tenths = std::llround(*seconds * 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

template <typename Applies>
std::vector<GoalOverSessions> Evaluated(const std::vector<Goal>& goals, const std::vector<SessionMeasures>& sessions,
                                        Applies applies) {
  std::vector<GoalOverSessions> out;
  for (const Goal& g : goals) {
    if (!applies(g)) continue;
    GoalOverSessions o{g, sessions, EvaluateGoal(g, sessions), {}};
    o.text = GoalSubject(g) + ": " + GoalDescription(g) + ": " + GoalOutcomeText(g, o.result, sessions);
    out.push_back(std::move(o));
  }
  return out;
}

template <typename Wanted>
std::vector<SessionMeasures> Measures(const std::vector<TableRecord>& records, const ProgressEvidence& evidence, Wanted wanted) {
  std::vector<SessionMeasures> sessions;
  const SessionEvidence none;
  for (std::size_t i : OldestFirst(records)) {
    if (!wanted(records[i])) continue;
    sessions.push_back(MeasuresOf(records[i], i < evidence.byRecord.size() ? evidence.byRecord[i] : none));
  }
  return sessions;
}

}  // namespace

ProgressEvidence MatchPressLog(const std::vector<TableRecord>& records, const std::vector<PressLogLine>& lines) {
  ProgressEvidence evidence;
  evidence.byRecord.resize(records.size());
  if (!lines.empty()) {
    const auto first = std::min_element(lines.begin(), lines.end(), [](const PressLogLine& a, const PressLogLine& b) {
      return LineSeconds(a) < LineSeconds(b);
    });
    evidence.logSince = LocalDateTime{first->year, first->month, first->day, 0, 0};
  }
  std::map<std::string, std::vector<const PressLogLine*>> linesByTitle;
  for (const PressLogLine& l : lines) linesByTitle[l.activity].push_back(&l);
  std::map<std::string, std::vector<std::size_t>> recordsByTitle;
  for (std::size_t i : OldestFirst(records)) recordsByTitle[records[i].activity].push_back(i);
  int matched = 0;
  for (auto& [title, own] : linesByTitle) {
    const auto found = recordsByTitle.find(title);
    if (found == recordsByTitle.end()) continue;
    const std::vector<std::size_t>& sessions = found->second;
    std::stable_sort(own.begin(), own.end(), [](const PressLogLine* x, const PressLogLine* y) { return LineSeconds(*x) < LineSeconds(*y); });
    std::vector<double> t;
    t.reserve(own.size());
    for (const PressLogLine* l : own) t.push_back(LineSeconds(*l));
    std::size_t at = 0;
    std::vector<PressLogLine> session;
    for (std::size_t s = 0; s < sessions.size(); ++s) {
      const Window w = WindowOf(records[sessions[s]]);
      while (at < t.size() && t[at] < w.from) ++at;  // lines of no record
      std::size_t end = at;
      while (end < t.size() && t[end] <= w.to) ++end;
      if (s + 1 < sessions.size()) {
        const Window next = WindowOf(records[sessions[s + 1]]);
        if (next.from <= w.to) end = Parting(t, at, end, w, next);
      }
      session.clear();
      for (std::size_t k = at; k < end; ++k) session.push_back(*own[k]);
      evidence.byRecord[sessions[s]] = EvidenceOf(session);
      matched += static_cast<int>(end - at);
      at = end;
    }
  }
  evidence.linesOfNoSession = static_cast<int>(lines.size()) - matched;
  return evidence;
}

ProgressEvidence ReadPressEvidence(Files& files, const std::string& dataFolder, const std::string& student,
                                   const std::vector<TableRecord>& records) {
  // A press a second for ten hours a day for ten years is some 130 million presses; a
  // file larger than a gigabyte is no log of ours.
  constexpr std::uintmax_t kLargestLog = std::uintmax_t{1} << 30;
  const std::optional<std::string> path = StudentFilePath(dataFolder, student, kPressLogExtension);
  if (!path) return MatchPressLog(records, {});
  bool exists = false;
  std::string bytes;
  if (!files.Read(*path, kLargestLog, exists, bytes).Ok() || !exists) return MatchPressLog(records, {});
  const PressLog log = ReadPressLog(bytes);
  ProgressEvidence evidence = MatchPressLog(records, log.lines);
  if (log.skippedLines > 0) {
    evidence.note = (log.skippedLines == 1 ? std::string("One line of the press log could not be read and is left out; it is line ")
                                           : std::to_string(log.skippedLines) +
                                                 " lines of the press log could not be read and are left out; the first is line ") +
                    std::to_string(log.firstSkippedLine) + ": " + log.firstSkippedReason + ".";
  }
  return evidence;
}

SessionMeasures MeasuresOf(const TableRecord& record, const SessionEvidence& evidence) {
  const SessionPresses presses = PressesOf(record, KindOfActivity(record.activity));
  return {record.date, presses.AppropriatePerMinute(), presses.InappropriateShare(),
          evidence.logged ? evidence.both.UnpromptedShare() : std::nullopt,
          evidence.logged ? evidence.both.MedianLatencySeconds() : std::nullopt};
}

std::vector<GoalOverSessions> GoalsOfActivity(const std::vector<Goal>& goals, const std::string& title,
                                              const std::vector<TableRecord>& records, const ProgressEvidence& evidence) {
  const ActivityKind kind = KindOfActivity(title);
  const std::vector<SessionMeasures> sessions =
      Measures(records, evidence, [&](const TableRecord& r) { return r.activity == title; });
  return Evaluated(goals, sessions, [&](const Goal& g) { return GoalApplies(g, title, kind); });
}

std::vector<GoalOverSessions> GoalsOfLesson(const std::vector<Goal>& goals, int lesson, const std::vector<TableRecord>& records,
                                            const ProgressEvidence& evidence) {
  const std::vector<SessionMeasures> sessions =
      Measures(records, evidence, [&](const TableRecord& r) { return KindOfActivity(r.activity).lesson == lesson; });
  return Evaluated(goals, sessions, [&](const Goal& g) { return g.lesson > 0 && g.lesson == lesson; });
}

std::string LogSinceText(const ProgressEvidence& evidence) {
  if (!evidence.logSince) return {};
  return "Presses logged from " + ShortDate(*evidence.logSince) +
         " on: the share without a prompt and the time to press are shown from then; earlier sessions show their counts only.";
}

std::string EvidenceSummary(const std::string& title, const std::vector<TableRecord>& records, const ProgressEvidence& evidence) {
  const SessionEvidence* first = nullptr;
  const SessionEvidence* last = nullptr;
  std::size_t logged = 0;
  for (std::size_t i : OldestFirst(records)) {
    if (records[i].activity != title || i >= evidence.byRecord.size() || !evidence.byRecord[i].logged) continue;
    if (!first) first = &evidence.byRecord[i];
    last = &evidence.byRecord[i];
    ++logged;
  }
  if (!first) return {};
  // Each switch apart is in the chart; the words give both together.
  const auto share = [](const SessionEvidence& e) { return ShareText(e.both.UnpromptedShare()); };
  const auto time = [](const SessionEvidence& e) { return SecondsText(e.both.MedianLatencySeconds()); };
  if (logged == 1) {
    return "Without a prompt in the session logged: " + share(*first) + ". Median time to press: " + time(*first) + ".";
  }
  return "Without a prompt: " + share(*first) + " in the first of " + std::to_string(logged) + " sessions logged, " +
         share(*last) + " in the last. Median time to press: " + time(*first) + ", then " + time(*last) + ".";
}

namespace {

bool InPeriod(const LocalDateTime& date, const ProgressChoices& choices) {
  if (choices.from && date < LocalDateTime{choices.from->year, choices.from->month, choices.from->day, 0, 0}) return false;
  if (choices.to && LocalDateTime{choices.to->year, choices.to->month, choices.to->day, 23, 59} < date) return false;
  return true;
}

// The records of the period chosen, with their evidence.
std::pair<std::vector<TableRecord>, ProgressEvidence> Chosen(const ProgressReport& report) {
  std::pair<std::vector<TableRecord>, ProgressEvidence> chosen;
  chosen.second.logSince = report.evidence.logSince;
  for (std::size_t i = 0; i < report.records.size(); ++i) {
    if (!InPeriod(report.records[i].date, report.choices)) continue;
    chosen.first.push_back(report.records[i]);
    chosen.second.byRecord.push_back(i < report.evidence.byRecord.size() ? report.evidence.byRecord[i] : SessionEvidence{});
  }
  return chosen;
}

}  // namespace

std::string ActivityEvidenceText(const ProgressReport& report, const std::string& title) {
  const auto [records, evidence] = Chosen(report);
  const std::string text = EvidenceSummary(title, records, evidence);
  if (text.empty() && evidence.logSince) return "No presses of this activity in the period are in the press log.";
  return text;
}

SessionEvidence PeriodEvidence(const ProgressReport& report, const std::string& title, int& sessionsLogged) {
  const auto [records, evidence] = Chosen(report);
  SessionEvidence all;
  sessionsLogged = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].activity != title || !evidence.byRecord[i].logged) continue;
    all += evidence.byRecord[i];
    ++sessionsLogged;
  }
  return all;
}

std::string ActivityGoalsText(const ProgressReport& report, const std::string& title) {
  const auto [records, evidence] = Chosen(report);
  std::string text;
  for (const GoalOverSessions& g : GoalsOfActivity(report.goals, title, records, evidence)) {
    text += (text.empty() ? "" : "\n") + g.text + ".";
  }
  return text;
}

bool ChartEvidence::Logged() const {
  return std::any_of(points.begin(), points.end(), [](const SessionEvidence& e) { return e.logged; });
}

ChartEvidence ChartEvidenceOf(const ProgressReport& report, const ActivityProgress& activity) {
  const auto [records, evidence] = Chosen(report);
  // The points hold the period's sessions oldest first, a day's together when asked: each
  // point takes its number of sessions in that order.
  ChartEvidence chart;
  std::vector<std::size_t> own;
  for (std::size_t i : OldestFirst(records)) {
    if (records[i].activity == activity.title) own.push_back(i);
  }
  std::size_t next = 0;
  for (const Session& point : activity.points) {
    SessionEvidence& e = chart.points.emplace_back();
    for (int k = 0; k < point.sessions && next < own.size(); ++k, ++next) e += evidence.byRecord[own[next]];
  }
  for (const Goal& g : report.goals) {
    if (!GoalApplies(g, activity.title, activity.kind)) continue;
    if (g.unpromptedPercent && (!chart.unpromptedGoal || *g.unpromptedPercent > *chart.unpromptedGoal)) {
      chart.unpromptedGoal = g.unpromptedPercent;
    }
    if (g.medianLatencySeconds && (!chart.medianLatencyGoal || *g.medianLatencySeconds < *chart.medianLatencyGoal)) {
      chart.medianLatencyGoal = g.medianLatencySeconds;
    }
  }
  return chart;
}

std::string LessonGoalsText(const ProgressReport& report) {
  const auto [records, evidence] = Chosen(report);
  std::string text;
  for (int lesson = 1; lesson <= 7; ++lesson) {
    for (const GoalOverSessions& g : GoalsOfLesson(report.goals, lesson, records, evidence)) {
      text += (text.empty() ? "" : "\n") + g.text + ".";
    }
  }
  return text;
}

}  // namespace pv
