#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/store/ModuleStore.h"

namespace torvane::testing {

// The path of a fixture of these tests.
std::string formsFixture(const std::string& name);

// A module store with one context, destroyed at the end, and the reads the tests repeat.
class StoreSession {
 public:
  explicit StoreSession(ModuleStoreOptions options = {});
  ~StoreSession();
  StoreSession(const StoreSession&) = delete;
  StoreSession& operator=(const StoreSession&) = delete;

  // The loaded module; a failed load fails the test and gives null.
  ModuleHandle form(const std::string& path);
  ModuleHandle library(const std::string& path);

  // Every object of the owner's list, walked with the next-object code.
  std::vector<ObjectHandle> list(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind);
  std::vector<std::string> names(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind);
  // The first object of the list with that name, or null.
  ObjectHandle named(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind,
                     const std::string& name);

  std::optional<std::string> text(ObjectKind kind, ObjectHandle object, int property);
  std::string name(ObjectKind kind, ObjectHandle object);
  std::int32_t number(ObjectKind kind, ObjectHandle object, int property);
  std::int32_t boolean(ObjectKind kind, ObjectHandle object, int property);

  ModuleStore store;
  ContextHandle context = nullptr;
};

}  // namespace torvane::testing
