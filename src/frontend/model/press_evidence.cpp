// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/press_evidence.h"

#include <algorithm>

namespace pv {

std::optional<double> PressEvidence::UnpromptedShare() const {
  if (counted == 0) return std::nullopt;
  return static_cast<double>(unprompted) / counted;
}

std::optional<double> PressEvidence::MedianLatencySeconds() const {
  if (latenciesMs.empty()) return std::nullopt;
  std::vector<long long> sorted = latenciesMs;
  const std::size_t middle = sorted.size() / 2;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle), sorted.end());
  double ms = static_cast<double>(sorted[middle]);
  if (sorted.size() % 2 == 0) {
    const long long below = *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle));
    ms = (ms + static_cast<double>(below)) / 2;
  }
  return ms / 1000;
}

PressEvidence& PressEvidence::operator+=(const PressEvidence& other) {
  counted += other.counted;
  unprompted += other.unprompted;
  latenciesMs.insert(latenciesMs.end(), other.latenciesMs.begin(), other.latenciesMs.end());
  return *this;
}

SessionEvidence& SessionEvidence::operator+=(const SessionEvidence& other) {
  logged = logged || other.logged;
  both += other.both;
  step += other.step;
  select += other.select;
  return *this;
}

void AddPress(SessionEvidence& e, SwitchSide side, PressCounted counted, const PromptsGiven& prompt,
              const std::optional<long long>& latencyMs) {
  e.logged = true;
  if ((counted != PressCounted::Appropriate && counted != PressCounted::Inappropriate) || !latencyMs) return;
  for (PressEvidence* p : {&e.both, side == SwitchSide::Select ? &e.select : &e.step}) {
    ++p->counted;
    if (!prompt.visual && !prompt.audio) ++p->unprompted;
    p->latenciesMs.push_back(*latencyMs);
  }
}

SessionEvidence EvidenceOf(std::span<const PressLogLine> lines) {
  SessionEvidence e;
  for (const PressLogLine& l : lines) AddPress(e, l.side, l.counted, l.prompt, l.latencyMs);
  return e;
}

}  // namespace pv
