// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media folder is also the working folder, so that a media file's bare name finds it.

#include <string>

#include "state/context.h"

namespace pv {

// Makes the media folder the working folder. A folder that cannot be entered is logged and
// told to the teacher once (the pictures and sounds may then be missing); the program goes on.
void EnterMediaFolder(Context& cx);

// What the teacher is told when the media folder cannot be entered.
std::string MediaFolderNotEnteredText(const std::string& folder, const std::string& reason);

}  // namespace pv
