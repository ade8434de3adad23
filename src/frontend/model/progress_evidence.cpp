// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/progress_evidence.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>

#include "base/file_operations.h"
#include "base/translation.h"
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

// The press log as the matching needs it: of each line its moment, its title (once for all
// its lines) and what it tells of the press, a fifth of the line's own size.
class PressesLogged {
 public:
  struct Press {
    double seconds;  // on the scale of SecondsOf
    std::uint32_t title;
    SwitchSide side;
    PressCounted counted;
    PromptsGiven prompt;
    std::optional<long long> latencyMs;
  };

  void Add(const PressLogLine& l) {
    const auto [title, added] = titles_.try_emplace(l.activity, static_cast<std::uint32_t>(byTitle_.size()));
    if (added) byTitle_.emplace_back();
    byTitle_[title->second].push_back(static_cast<std::uint32_t>(presses_.size()));
    presses_.push_back({LineSeconds(l), title->second, l.side, l.counted, l.prompt, l.latencyMs});
    if (!first_ || presses_.back().seconds < first_->seconds) first_ = Earliest{presses_.back().seconds, {l.year, l.month, l.day, 0, 0}};
  }
  // The day of the earliest press; none without presses.
  std::optional<LocalDateTime> FirstDay() const { return first_ ? std::optional(first_->day) : std::nullopt; }
  std::size_t Size() const { return presses_.size(); }
  const Press& operator[](std::uint32_t i) const { return presses_[i]; }
  // Each title with its number, and the presses of a title in the log's order.
  const std::map<std::string, std::uint32_t>& Titles() const { return titles_; }
  std::vector<std::uint32_t>& OfTitle(std::uint32_t title) { return byTitle_[title]; }

 private:
  struct Earliest {
    double seconds;
    LocalDateTime day;
  };
  std::vector<Press> presses_;
  std::map<std::string, std::uint32_t> titles_;
  std::vector<std::vector<std::uint32_t>> byTitle_;
  std::optional<Earliest> first_;
};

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
  return Fill(Translate("ProgressReport", "%1.%2 s"), {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

template <typename Applies>
std::vector<GoalOverSessions> Evaluated(const std::vector<Goal>& goals, const std::vector<SessionMeasures>& sessions,
                                        Applies applies) {
  std::vector<GoalOverSessions> out;
  for (const Goal& g : goals) {
    if (!applies(g)) continue;
    GoalOverSessions o{g, sessions, EvaluateGoal(g, sessions), {}};
    o.text = Fill(Translate("ProgressReport", "%1: %2: %3"),
                  {GoalSubject(g), GoalDescription(g), GoalOutcomeText(g, o.result, sessions)});
    out.push_back(std::move(o));
  }
  return out;
}

// A record's evidence; none for one the log was not matched against.
const SessionEvidence& EvidenceAt(const ProgressEvidence& evidence, std::size_t record) {
  static const SessionEvidence kNone;
  return record < evidence.byRecord.size() ? evidence.byRecord[record] : kNone;
}

SessionMeasures MeasuresOf(const TableRecord& record, const ActivityKind& kind, const SessionEvidence& evidence) {
  const SessionPresses presses = PressesOf(record, kind);
  return {record.date, presses.AppropriatePerMinute(), presses.InappropriateShare(),
          evidence.logged ? evidence.both.UnpromptedShare() : std::nullopt,
          evidence.logged ? evidence.both.MedianLatencySeconds() : std::nullopt};
}

// The measures of the records `played` (indexes, in the order played); each title's kind is
// worked out once.
std::vector<SessionMeasures> MeasuresOver(const std::vector<TableRecord>& records, const ProgressEvidence& evidence,
                                          const std::vector<std::size_t>& played) {
  std::vector<SessionMeasures> sessions;
  sessions.reserve(played.size());
  std::map<std::string, ActivityKind> kinds;
  for (std::size_t i : played) {
    auto [kind, added] = kinds.try_emplace(records[i].activity);
    if (added) kind->second = KindOfActivity(records[i].activity);
    sessions.push_back(MeasuresOf(records[i], kind->second, EvidenceAt(evidence, i)));
  }
  return sessions;
}

// The records of the title, oldest first.
std::vector<std::size_t> PlayedOf(const std::vector<TableRecord>& records, const std::string& title) {
  std::vector<std::size_t> played;
  for (std::size_t i : OldestFirst(records)) {
    if (records[i].activity == title) played.push_back(i);
  }
  return played;
}

// The records of a lesson's activities, in the order played: oldest first, those of the
// same minute in the order written (the table holds them newest first).
std::vector<std::size_t> PlayedInLesson(const std::vector<TableRecord>& records, const std::vector<ActivityProgress>& activities,
                                        int lesson) {
  std::vector<std::size_t> played;
  for (const ActivityProgress& a : activities) {
    if (a.kind.lesson == lesson) played.insert(played.end(), a.records.begin(), a.records.end());
  }
  std::sort(played.begin(), played.end(), [&](std::size_t a, std::size_t b) {
    return records[a].date != records[b].date ? records[a].date < records[b].date : a > b;
  });
  return played;
}

bool AnyLessonGoal(const std::vector<Goal>& goals, int lesson) {
  return std::any_of(goals.begin(), goals.end(), [&](const Goal& g) { return g.lesson > 0 && g.lesson == lesson; });
}

// The goals of an activity over the sessions given.
std::vector<GoalOverSessions> ActivityGoals(const std::vector<Goal>& goals, const std::string& title,
                                            const std::vector<TableRecord>& records, const ProgressEvidence& evidence,
                                            const std::vector<std::size_t>& played) {
  const ActivityKind kind = KindOfActivity(title);
  const auto applies = [&](const Goal& g) { return GoalApplies(g, title, kind); };
  if (std::none_of(goals.begin(), goals.end(), applies)) return {};
  return Evaluated(goals, MeasuresOver(records, evidence, played), applies);
}

std::vector<GoalOverSessions> LessonGoals(const std::vector<Goal>& goals, int lesson, const std::vector<TableRecord>& records,
                                          const ProgressEvidence& evidence, const std::vector<std::size_t>& played) {
  return Evaluated(goals, MeasuresOver(records, evidence, played), [&](const Goal& g) { return g.lesson > 0 && g.lesson == lesson; });
}

// What the log shows of the sessions given (in the order played).
std::string SummaryOver(const std::vector<std::size_t>& played, const ProgressEvidence& evidence) {
  const SessionEvidence* first = nullptr;
  const SessionEvidence* last = nullptr;
  std::size_t logged = 0;
  for (std::size_t i : played) {
    const SessionEvidence& e = EvidenceAt(evidence, i);
    if (!e.logged) continue;
    if (!first) first = &e;
    last = &e;
    ++logged;
  }
  if (!first) return {};
  // Each switch apart is in the chart; the words give both together.
  const auto share = [](const SessionEvidence& e) { return ShareText(e.both.UnpromptedShare()); };
  const auto time = [](const SessionEvidence& e) { return SecondsText(e.both.MedianLatencySeconds()); };
  if (logged == 1) {
    return Fill(Translate("ProgressReport", "Without a prompt in the session logged: %1. Median time to press: %2."),
                {share(*first), time(*first)});
  }
  return Fill(Translate("ProgressReport",
                        "Without a prompt: %1 in the first of %2 sessions logged, %3 in the last. Median time to press: "
                        "%4, then %5."),
              {share(*first), std::to_string(logged), share(*last), time(*first), time(*last)});
}

}  // namespace

namespace {

ProgressEvidence MatchPresses(const std::vector<TableRecord>& records, PressesLogged& log) {
  ProgressEvidence evidence;
  evidence.byRecord.resize(records.size());
  evidence.logSince = log.FirstDay();
  std::map<std::string, std::vector<std::size_t>> recordsByTitle;
  for (std::size_t i : OldestFirst(records)) recordsByTitle[records[i].activity].push_back(i);
  std::size_t matched = 0;
  for (const auto& [title, index] : log.Titles()) {
    const auto found = recordsByTitle.find(title);
    if (found == recordsByTitle.end()) continue;
    const std::vector<std::size_t>& sessions = found->second;
    std::vector<std::uint32_t>& own = log.OfTitle(index);
    std::stable_sort(own.begin(), own.end(), [&](std::uint32_t x, std::uint32_t y) { return log[x].seconds < log[y].seconds; });
    std::vector<double> t;
    t.reserve(own.size());
    for (std::uint32_t p : own) t.push_back(log[p].seconds);
    std::size_t at = 0;
    for (std::size_t s = 0; s < sessions.size(); ++s) {
      const Window w = WindowOf(records[sessions[s]]);
      while (at < t.size() && t[at] < w.from) ++at;  // lines of no record
      std::size_t end = at;
      while (end < t.size() && t[end] <= w.to) ++end;
      if (s + 1 < sessions.size()) {
        const Window next = WindowOf(records[sessions[s + 1]]);
        if (next.from <= w.to) end = Parting(t, at, end, w, next);
      }
      SessionEvidence& e = evidence.byRecord[sessions[s]];
      for (std::size_t k = at; k < end; ++k) {
        const PressesLogged::Press& p = log[own[k]];
        AddPress(e, p.side, p.counted, p.prompt, p.latencyMs);
      }
      matched += end - at;
      at = end;
    }
  }
  evidence.linesOfNoSession = static_cast<int>(log.Size() - matched);
  return evidence;
}

}  // namespace

ProgressEvidence MatchPressLog(const std::vector<TableRecord>& records, const std::vector<PressLogLine>& lines) {
  PressesLogged log;
  for (const PressLogLine& l : lines) log.Add(l);
  return MatchPresses(records, log);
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
  // A long log is never held line by line: each line is kept as the matching needs it.
  PressesLogged presses;
  const PressLog log = ReadPressLog(bytes, [&](PressLogLine& line) { presses.Add(line); });
  bytes = std::string();
  ProgressEvidence evidence = MatchPresses(records, presses);
  if (log.skippedLines > 0) {
    const std::string line = std::to_string(log.firstSkippedLine);
    evidence.note =
        log.skippedLines == 1
            ? Fill(Translate("ProgressReport", "One line of the press log could not be read and is left out; it is line %1: %2."),
                   {line, log.firstSkippedReason})
            : Fill(Translate("ProgressReport",
                             "%1 lines of the press log could not be read and are left out; the first is line %2: %3."),
                   {std::to_string(log.skippedLines), line, log.firstSkippedReason});
  }
  return evidence;
}

SessionMeasures MeasuresOf(const TableRecord& record, const SessionEvidence& evidence) {
  return MeasuresOf(record, KindOfActivity(record.activity), evidence);
}

std::vector<GoalOverSessions> GoalsOfActivity(const std::vector<Goal>& goals, const std::string& title,
                                              const std::vector<TableRecord>& records, const ProgressEvidence& evidence) {
  return ActivityGoals(goals, title, records, evidence, PlayedOf(records, title));
}

std::vector<GoalOverSessions> GoalsOfLesson(const std::vector<Goal>& goals, int lesson, const std::vector<TableRecord>& records,
                                            const ProgressEvidence& evidence) {
  if (!AnyLessonGoal(goals, lesson)) return {};
  std::vector<std::size_t> played;
  for (std::size_t i : OldestFirst(records)) {
    if (KindOfActivity(records[i].activity).lesson == lesson) played.push_back(i);
  }
  return LessonGoals(goals, lesson, records, evidence, played);
}

std::string LogSinceText(const ProgressEvidence& evidence) {
  if (!evidence.logSince) return {};
  return Fill(Translate("ProgressReport",
                        "Presses logged from %1 on: the share without a prompt and the time to press are shown from "
                        "then; earlier sessions show their counts only."),
              {ShortDate(*evidence.logSince)});
}

std::string EvidenceSummary(const std::string& title, const std::vector<TableRecord>& records, const ProgressEvidence& evidence) {
  return SummaryOver(PlayedOf(records, title), evidence);
}

namespace {

// The activity's sessions in the period chosen, as the report summarised them; none when
// it has none.
const std::vector<std::size_t>& PlayedInPeriod(const ProgressReport& report, const std::string& title) {
  static const std::vector<std::size_t> kNone;
  for (const ActivityProgress& a : report.progress.activities) {
    if (a.title == title) return a.records;
  }
  return kNone;
}

}  // namespace

std::string ActivityEvidenceText(const ProgressReport& report, const std::string& title) {
  const std::string text = SummaryOver(PlayedInPeriod(report, title), report.evidence);
  if (text.empty() && report.evidence.logSince) {
    return Translate("ProgressReport", "No presses of this activity in the period are in the press log.");
  }
  return text;
}

SessionEvidence PeriodEvidence(const ProgressReport& report, const std::string& title, int& sessionsLogged) {
  SessionEvidence all;
  sessionsLogged = 0;
  for (std::size_t i : PlayedInPeriod(report, title)) {
    const SessionEvidence& e = EvidenceAt(report.evidence, i);
    if (!e.logged) continue;
    all += e;
    ++sessionsLogged;
  }
  return all;
}

std::string ActivityGoalsText(const ProgressReport& report, const std::string& title) {
  std::string text;
  for (const GoalOverSessions& g : ActivityGoals(report.goals, title, report.records, report.evidence, PlayedInPeriod(report, title))) {
    text += (text.empty() ? "" : "\n") + g.text + ".";
  }
  return text;
}

bool ChartEvidence::Logged() const {
  return std::any_of(points.begin(), points.end(), [](const SessionEvidence& e) { return e.logged; });
}

ChartEvidence ChartEvidenceOf(const ProgressReport& report, const ActivityProgress& activity) {
  // The points hold the period's sessions oldest first, a day's together when asked: each
  // point takes its number of sessions in that order.
  ChartEvidence chart;
  chart.points.reserve(activity.points.size());
  std::size_t next = 0;
  for (const Session& point : activity.points) {
    SessionEvidence& e = chart.points.emplace_back();
    for (int k = 0; k < point.sessions && next < activity.records.size(); ++k, ++next) {
      e += EvidenceAt(report.evidence, activity.records[next]);
    }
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
  std::string text;
  for (int lesson = 1; lesson <= 7; ++lesson) {
    if (!AnyLessonGoal(report.goals, lesson)) continue;
    const std::vector<std::size_t> played = PlayedInLesson(report.records, report.progress.activities, lesson);
    for (const GoalOverSessions& g : LessonGoals(report.goals, lesson, report.records, report.evidence, played)) {
      text += (text.empty() ? "" : "\n") + g.text + ".";
    }
  }
  return text;
}

}  // namespace pv
