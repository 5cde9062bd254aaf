/*
 * Reduces a path's spellings to one comparable key.
 */
#include "operation/ModuleFileKey.h"

#include <filesystem>
#include <system_error>

#include "ui/NativePath.h"

namespace torvane {

std::string moduleFileKey(const std::string& path) {
  std::error_code error;
  // The weak form also resolves a path whose last parts do not exist.
  auto canonical = std::filesystem::weakly_canonical(nativePath(path), error);
  return error ? path : nativeText(canonical);
}

}  // namespace torvane
