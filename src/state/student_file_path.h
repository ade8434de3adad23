// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a file named after a student is named in the data folder.

#include <optional>
#include <string>

namespace pv {

// The file of a student in the data folder: the name, unchanged, then the extension. No
// value when the name cannot be a plain file name there (empty, "." or "..", a path
// separator, a control character). Every file named after a student is named by this rule.
std::optional<std::string> StudentFilePath(const std::string& dataFolder, const std::string& name,
                                           const std::string& extension);

}  // namespace pv
