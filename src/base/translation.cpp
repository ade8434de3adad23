// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/translation.h"

#include <atomic>

namespace pv {

namespace {

std::atomic<TranslationLookup> gLookup{nullptr};

}  // namespace

void InstallTranslation(TranslationLookup lookup) { gLookup.store(lookup); }

std::string Translate(const char* context, const char* source) {
  const TranslationLookup lookup = gLookup.load();
  return lookup ? lookup(context, source) : std::string(source);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        filled += values.begin()[index];
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace pv
