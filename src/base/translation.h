// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's windows in the teacher's language. Every text a window or a message shows
// is looked up by the place it belongs to (its context) and its English source; without a
// translation, and in every test that installs none, the English source is the text.
// The desktop installs its lookup once at start-up, before any other thread runs.
//
// The headless floors build many of their texts deep inside plain functions (a report's
// notes, a table's headings), so the lookup is the process's one, as the desktop's own
// translator is, rather than a service handed down to each of them.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translators where it is defined away from its use; the use
// translates it under the same context. lupdate knows it as QT_TRANSLATE_NOOP.
#define PV_TEXT(context, source) source

namespace pv {

using TranslationLookup = std::string (*)(const char* context, const char* source);

// None (nullptr): every text is its English source.
void InstallTranslation(TranslationLookup lookup);

// The text in the teacher's language. lupdate knows it as translate().
std::string Translate(const char* context, const char* source);

// The text with %1, %2, ... (up to %9) replaced by the values, in one pass, so a value that
// holds "%2" itself stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace pv
