/*
 * Copies a test's JSON document into a directory named by the environment and hands back the
 * reference it was given.
 */
#include "support/JsonOutputs.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"

namespace torvane::testing {

const std::string& keptJson(const std::string& document) {
  static std::atomic<int> count{0};
  const char* directory = std::getenv("TORVANE_JSON_OUTPUT_DIR");
  if (directory == nullptr || *directory == '\0' || document.empty()) return document;
  // The process id keeps test processes that share the directory from overwriting one another's
  // files, and the count does so within a process.
  const std::string name = std::to_string(::getpid()) + "-" + std::to_string(++count) + ".json";
  writeFile(std::filesystem::path(directory) / name, document);
  return document;
}

}  // namespace torvane::testing
