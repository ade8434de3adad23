// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/voice_problems.h"

#include "base/translation.h"

namespace pv {

std::string VoiceProblemsMessage(const std::vector<UnreadableRecording>& problems) {
  if (problems.empty()) return {};
  const bool one = problems.size() == 1;
  std::string text =
      one ? Translate("Sound", "A recording of a sentence could not be played, and the delivered voice spoke it instead:")
          : Translate("Sound", "Some recordings of sentences could not be played, and the delivered voice spoke them instead:");
  for (const UnreadableRecording& problem : problems) text += "\n" + problem.reason + ".";
  text += one ? Translate("Sound", "\nRecord it again on the Voice page of the options, or go back to the delivered voice there.")
              : Translate("Sound", "\nRecord them again on the Voice page of the options, or go back to the delivered voice there.");
  return text;
}

}  // namespace pv
