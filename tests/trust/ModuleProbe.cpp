/*
 * Each probe creates one context in its store on construction and destroys it at the end, and
 * every call to the store goes through that context. A load fills module, which callers then pass
 * as the owner or object of the reads. The reads drop the store's status, so a failed call shows
 * only in the value they return.
 */
#include "trust/ModuleProbe.h"

#include <utility>

#include "forms/ListWalk.h"
#include "forms/NullText.h"

namespace torvane::testing {

ModuleProbe::ModuleProbe(ModuleStoreOptions options) : store(std::move(options)) {
  store.createContext(context, ContextAttributes{});
}

ModuleProbe::~ModuleProbe() { store.destroyContext(context); }

int ModuleProbe::load(const std::string& path, ModuleType type) {
  return type == ModuleType::Library ? store.loadLibrary(context, module, path)
                                     : store.loadForm(context, module, path);
}

ObjectHandle ModuleProbe::first(ObjectKind ownerKind, ObjectHandle owner, int listCode) {
  ObjectHandle object = nullptr;
  store.getObjProp(ownerKind, context, owner, listCode, object);
  return object;
}

std::vector<std::string> ModuleProbe::names(ObjectKind ownerKind, ObjectHandle owner, int listCode,
                                            ObjectKind kind) {
  std::vector<std::string> found;
  for (ListWalk list(store, context, ownerKind, owner, listCode, kind); !list.done(); list.advance())
    found.emplace_back(textOrNull(objectName(store, context, kind, list.current())));
  return found;
}

std::optional<std::string> ModuleProbe::text(ObjectKind kind, ObjectHandle object, int property) {
  const char* value = nullptr;
  store.getTextProp(kind, context, object, property, value);
  // A null pointer becomes nullopt, which keeps an absent text distinct from an empty one.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::int32_t ModuleProbe::number(ObjectKind kind, ObjectHandle object, int property) {
  std::int32_t value = -1;
  store.getNumProp(kind, context, object, property, value);
  return value;
}

}  // namespace torvane::testing
