// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every sentence the program speaks (praise, switch prompts, the games' introductions): its
// sound file's name and its text as the delivered voice says it, in the order of the table
// the voice is spoken from (media/sound/speech.tsv), which the build turns into this list.

#include <span>
#include <string_view>

namespace pv {

struct SpokenSentence {
  std::string_view file;  // "aobj_say_good_job.wav"
  std::string_view text;  // "Good job!"
};

std::span<const SpokenSentence> SpokenSentences();

// The sentence whose sound file has this name (a bare name, no folder), or none.
const SpokenSentence* FindSpokenSentence(std::string_view fileName);

}  // namespace pv
