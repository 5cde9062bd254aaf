#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/FormsApi.h"
#include "forms/ObjectKind.h"
#include "forms/store/SoughtText.h"
#include "forms/store/model/LiveObjects.h"
#include "forms/store/model/StoreModule.h"

namespace torvane::store {

// A context's modules, and the text its loads serve a search for.
struct StoreContext {
  std::vector<std::unique_ptr<StoreModule>> modules;
  std::shared_ptr<const SoughtText> sought;  // null unless loads serve a search

  bool holds(const StoreModule& module) const;
  // The bytes of the files its modules were read from.
  std::size_t fileBytes() const;
};

// The contexts and the modules they hold, which a handle names: every handle that a call passes
// is checked here, so that a stale or foreign one is refused.
class ContextTable {
 public:
  ContextTable() = default;
  ContextTable(const ContextTable&) = delete;
  ContextTable& operator=(const ContextTable&) = delete;

  ContextHandle create();
  // The context, no longer named by its handle; null for no such context.
  std::unique_ptr<StoreContext> remove(ContextHandle handle);
  // Keeps a destroyed context whose modules no handle names any more, until takeApartRetired.
  void keepRetired(std::unique_ptr<StoreContext> context);
  void takeApartRetired() { retired_.clear(); }

  // The loaded module joins the context, and its objects become live; its module object.
  StoreObject* admit(StoreContext& context, std::unique_ptr<StoreModule> module);

  StoreContext* context(ContextHandle handle) const;
  // Any live object, whatever context holds it.
  StoreObject* object(ObjectHandle handle) const;
  // A live object of that kind, for reads that name the kind.
  StoreObject* object(ObjectKind kind, ObjectHandle handle) const;
  // A live object held by that context, for changes.
  StoreObject* objectIn(ContextHandle contextHandle, ObjectHandle handle) const;
  // The module object of that kind held by the context, or null.
  StoreModule* heldModule(ContextHandle contextHandle, ModuleHandle handle, ObjectKind kind) const;

 private:
  // Declared before the contexts, whose modules unregister their objects when they go.
  LiveObjects live_;
  std::unordered_map<const void*, std::unique_ptr<StoreContext>> contexts_;
  std::vector<std::unique_ptr<StoreContext>> retired_;
};

}  // namespace torvane::store
