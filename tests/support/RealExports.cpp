/*
 * Finds the directory of real exported modules and tells a test whether it can be read and whether
 * it must be. The environment is read afresh on each call, so a change to it takes effect at once.
 */
#include "support/RealExports.h"

#include <cstdlib>
#include <string_view>

namespace torvane::testing {

namespace {

constexpr const char* kDirectoryVariable = "TORVANE_REAL_EXPORTS_DIR";

}  // namespace

std::filesystem::path realExportsDir() {
  const char* fromEnvironment = std::getenv(kDirectoryVariable);
  // A variable set to the empty string counts as unset and gives way to the built-in value.
  std::filesystem::path directory =
      fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : TORVANE_REAL_EXPORTS_DIR;
  if (directory.is_relative()) directory = std::filesystem::path(TORVANE_SOURCE_DIR) / directory;
  return directory.lexically_normal();
}

std::string realExportsMissing() {
  const auto directory = realExportsDir();
  // With an error code, a missing or unreachable path gives false instead of an exception.
  std::error_code ignored;
  if (std::filesystem::is_directory(directory, ignored)) return {};
  return "The real exports are not at " + directory.string() + "; set " + kDirectoryVariable +
         " (environment or CMake cache) to their directory";
}

bool realExportsRequired() {
  const char* required = std::getenv("TORVANE_REQUIRE_REAL_EXPORTS");
  return required != nullptr && std::string_view(required) == "1";
}

}  // namespace torvane::testing
