// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths as text: joined, taken apart and tidied, without looking at the disk.

#include <string>

namespace pv {

// `name` inside `folder` ("a" and "b" make "a/b"); `name` alone when the folder is empty or
// the name is absolute.
std::string JoinPath(const std::string& folder, const std::string& name);
// The last part of a path: "b.wav" of "a/b.wav".
std::string FileNameOf(const std::string& path);
// The path without its last part: "a" of "a/b.wav".
std::string FolderOf(const std::string& path);
bool IsAbsolutePath(const std::string& path);
// The path from the root, for one taken from the working folder, tidied; as given when the
// working folder cannot be found.
std::string AbsolutePath(const std::string& path);
// Without "." parts, and with "x/.." parts taken out: "/usr/bin/../share" is "/usr/share".
std::string NormalPath(const std::string& path);

}  // namespace pv
