// Checks the stand-in library's record of calls: every ordinal the binding called through must
// be the one the ordinal table lists for that operation and for the kind of the object.
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "OrdinalRecord.h"
#include "forms/ObjectKind.h"
#include "forms/windows/OrdinalTable.h"

namespace torvane {
namespace {

std::optional<GlobalOperation> globalOperationNamed(std::string_view name) {
  for (int index = 0; index < kGlobalOperationCount; ++index) {
    if (globalOperationName(static_cast<GlobalOperation>(index)) == name)
      return static_cast<GlobalOperation>(index);
  }
  return std::nullopt;
}

std::optional<KindOperation> kindOperationNamed(std::string_view name) {
  for (int index = 0; index < kKindOperationCount; ++index) {
    if (kindOperationName(static_cast<KindOperation>(index)) == name)
      return static_cast<KindOperation>(index);
  }
  return std::nullopt;
}

std::optional<ObjectKind> kindNamed(std::string_view name) {
  for (int index = 0; index < kObjectKindCount; ++index) {
    if (objectKindName(static_cast<ObjectKind>(index)) == name) return static_cast<ObjectKind>(index);
  }
  return std::nullopt;
}

// The ordinal the table lists for the recorded operation and kind; none when it lists none.
std::optional<int> listedOrdinal(const std::string& operation, const std::string& kind) {
  if (auto global = globalOperationNamed(operation)) {
    if (kind != stand_in::kNoKind) return std::nullopt;
    return globalOrdinal(*global);
  }
  const auto kindOperation = kindOperationNamed(operation);
  const auto objectKind = kindNamed(kind);
  if (!kindOperation || !objectKind) return std::nullopt;
  return kindOrdinal(*objectKind, *kindOperation);
}

int check(const char* recordFile) {
  std::ifstream in(recordFile);
  if (!in) {
    std::cerr << "ordinal_record_check: no record " << recordFile << "\n";
    return 1;
  }
  int faults = 0;
  std::set<std::string> calls;
  std::set<int> ordinals;
  std::string line;
  while (std::getline(in, line)) {
    // Each run of the program records its calls afresh.
    if (!calls.insert(line).second) continue;
    std::istringstream fields(line);
    int ordinal = 0;
    std::string operation;
    std::string kind;
    if (!(fields >> ordinal >> operation >> kind)) {
      std::cerr << "unreadable record line: " << line << "\n";
      ++faults;
      continue;
    }
    ordinals.insert(ordinal);
    const auto listed = listedOrdinal(operation, kind);
    if (listed != ordinal) {
      std::cerr << "called " << operation << " for " << kind << " through ordinal " << ordinal
                << ", the table lists " << (listed ? std::to_string(*listed) : std::string("none")) << "\n";
      ++faults;
    }
  }
  if (calls.empty()) {
    std::cerr << "ordinal_record_check: the record holds no call\n";
    return 1;
  }
  std::cout << calls.size() << " distinct calls through " << ordinals.size() << " ordinals, " << faults
            << " faults\n";
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: ordinal_record_check RECORD_FILE\n";
    return 2;
  }
  return torvane::check(argv[1]);
}
