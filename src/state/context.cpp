#include "state/context.h"

#include <filesystem>

namespace pv {

std::string Context::InProgramFolder(const std::string& name) const {
  if (ProgramFolder.empty()) return name;
  return (std::filesystem::path(ProgramFolder) / name).string();
}

}  // namespace pv
