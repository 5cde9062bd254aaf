#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/modulefiles/ModuleLoading.h"
#include "forms/store/ModuleStore.h"

namespace torvane::testing {

// A module store of its own with one context, destroyed at the end, and the reads the tests
// repeat: to look into a fixture, or to see what a run saved by loading the file afresh.
class StoreSession {
 public:
  explicit StoreSession(ModuleStoreOptions options = {});
  // Loads the form at the path; module stays null when it does not load.
  explicit StoreSession(const std::string& formPath);
  ~StoreSession();
  StoreSession(const StoreSession&) = delete;
  StoreSession& operator=(const StoreSession&) = delete;

  // The loaded module, which becomes the current one; a failed load fails the test and gives null.
  ModuleHandle form(const std::string& path);
  ModuleHandle library(const std::string& path);
  // The load's status; the module becomes the current one when it loads.
  Status load(const std::string& path, ModuleType type);
  bool loaded() const { return module != nullptr; }

  // Every object of the owner's list, walked with the next-object code.
  std::vector<ObjectHandle> list(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind);
  ObjectHandle first(ObjectKind ownerKind, ObjectHandle owner, int listCode);
  // Their names, "NULL" for one without a name.
  std::vector<std::string> names(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind);
  // The first object of the list with that name, or null.
  ObjectHandle named(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind,
                     const std::string& name);
  // The same, of a list of the current form.
  std::vector<std::string> names(ObjectKind kind, int listCode);
  ObjectHandle named(ObjectKind kind, int listCode, const std::string& name);

  std::optional<std::string> text(ObjectKind kind, ObjectHandle object, int property);
  std::string name(ObjectKind kind, ObjectHandle object);
  // A read whose status is not the one expected fails the test.
  std::int32_t number(ObjectKind kind, ObjectHandle object, int property, bool expectedRead = true);
  std::int32_t boolean(ObjectKind kind, ObjectHandle object, int property);
  bool isSubclassed(ObjectKind kind, ObjectHandle object);

  ModuleStore store;
  ContextHandle context = nullptr;
  ModuleHandle module = nullptr;
};

}  // namespace torvane::testing
