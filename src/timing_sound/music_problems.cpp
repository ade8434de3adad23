// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/music_problems.h"

#include <vector>

#include "base/translation.h"

namespace pv {

namespace {

// "a.mid", "a.mid" and "b.mid", ...
std::string Named(const std::vector<std::string>& pieces) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += i + 1 == pieces.size() ? Translate("Sound", " and ") : ", ";
    text += "\"" + pieces[i] + "\"";
  }
  return text;
}

// `one` and `many` are marked texts with %1 for the pieces' names.
std::string Music(const std::vector<std::string>& pieces, const char* one, const char* many) {
  return Fill(Translate("Sound", pieces.size() == 1 ? one : many), {Named(pieces)});
}

}  // namespace

std::string MusicProblemsMessage(const MusicProblems& problems) {
  std::vector<std::string> parts;
  if (!problems.notOpened.empty()) {
    parts.push_back(Music(problems.notOpened,
                          PV_TEXT("Sound", "The music %1 could not be opened: the file is missing, or it is not a piece "
                                           "the program can play. Those activities went on without music."),
                          PV_TEXT("Sound", "The pieces of music %1 could not be opened: the file is missing, or it is "
                                           "not a piece the program can play. Those activities went on without music.")));
  }
  if (!problems.heldUp.empty()) {
    parts.push_back(Fill(Translate("Sound",
                                   "The computer was too busy to play %1 for a while. The activity went on in silence, "
                                   "and the music played again with the next activity."),
                         {Named(problems.heldUp)}));
  }
  if (!problems.givenUp.empty()) {
    parts.push_back(Music(problems.givenUp,
                          PV_TEXT("Sound", "The music %1 held the music up a second time and is left out until the "
                                           "program is started again. Its activities go on without music; the other "
                                           "pieces play."),
                          PV_TEXT("Sound", "The pieces of music %1 held the music up a second time and is left out "
                                           "until the program is started again. Its activities go on without music; "
                                           "the other pieces play.")));
  }
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "\n\n") + part;
  return text;
}

}  // namespace pv
