// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ordinary build's stand-in for libFuzzer: runs a fuzz target's entry point once over
// every file of its corpus. Each argument is a folder (every file in it) or a folder
// followed by a file-name pattern ("media/*.jpg"); a folder that does not exist is skipped.
// Fails when no file at all was run, so that a corpus that went missing is noticed.

#include <fnmatch.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesOf(const std::string& item) {
  fs::path folder = item;
  std::string pattern = "*";
  if (item.find_first_of("*?[") != std::string::npos) {
    folder = fs::path(item).parent_path();
    pattern = fs::path(item).filename().string();
  }
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(ec) && name != "README.md" && fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
      files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::size_t run = 0;
  for (int i = 1; i < argc; ++i) {
    for (const fs::path& file : FilesOf(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      std::fprintf(stderr, "%s\n", file.c_str());
      static const char kNothing = 0;  // libFuzzer never passes a null pointer, even for no bytes
      const char* data = bytes.empty() ? &kNothing : bytes.data();
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data), bytes.size());
      ++run;
    }
  }
  std::fprintf(stderr, "%zu files run\n", run);
  return run > 0 ? 0 : 1;
}
