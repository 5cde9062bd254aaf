#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/ModuleLoading.h"
#include "forms/store/ModuleStore.h"

namespace torvane::testing {

// One module loaded into a store of its own, and the reads that the checks repeat.
class ModuleProbe {
 public:
  explicit ModuleProbe(ModuleStoreOptions options = {});
  ~ModuleProbe();
  ModuleProbe(const ModuleProbe&) = delete;
  ModuleProbe& operator=(const ModuleProbe&) = delete;

  // The load status; module is set when it is 0.
  int load(const std::string& path, ModuleType type);

  ObjectHandle first(ObjectKind ownerKind, ObjectHandle owner, int listCode);
  // The names of every object of the owner's list, "NULL" for one without a name.
  std::vector<std::string> names(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind);
  std::optional<std::string> text(ObjectKind kind, ObjectHandle object, int property);
  std::int32_t number(ObjectKind kind, ObjectHandle object, int property);

  ModuleStore store;
  ContextHandle context = nullptr;
  ModuleHandle module = nullptr;
};

}  // namespace torvane::testing
