// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a session's lines of the press log show beyond its counts: how many of the presses
// the activity counted came without a prompt, and how soon after the start of their wait
// they came, for both switches together and for each apart.

#include <optional>
#include <span>
#include <vector>

#include "state/press_log_state.h"

namespace pv {

// The counted presses (appropriate or inappropriate) that ended a wait.
struct PressEvidence {
  int counted = 0;
  int unprompted = 0;                 // of them, made before any prompt of their wait
  std::vector<long long> latenciesMs;  // of them, in the log's order

  // Unprompted over counted, 0..1; none without counted presses.
  std::optional<double> UnpromptedShare() const;
  // The middle latency (the mean of the two middle ones for an even number); none without.
  std::optional<double> MedianLatencySeconds() const;
  PressEvidence& operator+=(const PressEvidence& other);
};

struct SessionEvidence {
  bool logged = false;  // the session has lines in the log
  PressEvidence both, step, select;
  SessionEvidence& operator+=(const SessionEvidence& other);
};

SessionEvidence EvidenceOf(std::span<const PressLogLine> lines);
// Adds one press of a session's lines to its evidence.
void AddPress(SessionEvidence& evidence, SwitchSide side, PressCounted counted, const PromptsGiven& prompt,
              const std::optional<long long>& latencyMs);

}  // namespace pv
