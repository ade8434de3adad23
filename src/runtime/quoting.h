#pragma once
// Wrapping a text in double quotes, as the statistics table fields and the MIDI path need it.

#include <string>

namespace pv {

// Puts a double quote in front unless there is one, appends one unless the text then ends
// with one; a lone quote (or an empty text) becomes two quotes.
std::string outerQuote(const std::string& text);

}  // namespace pv
