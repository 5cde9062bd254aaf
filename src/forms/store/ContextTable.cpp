/*
 * Resolves handles, which are the addresses of what they name, to contexts and objects. Object
 * look-ups start from the set of live addresses, then narrow by module state, kind and holding
 * context, giving null when a test fails. A context enters the table through create, gains modules
 * through admit, and leaves through remove, whose caller then owns it and may pass it to
 * keepRetired.
 */
#include "forms/store/ContextTable.h"

#include <algorithm>
#include <utility>

namespace torvane::store {

bool StoreContext::holds(const StoreModule& module) const {
  return std::any_of(modules.begin(), modules.end(), [&](const auto& held) { return held.get() == &module; });
}

std::size_t StoreContext::fileBytes() const {
  std::size_t bytes = 0;
  for (const auto& module : modules) bytes += module->fileBytes();
  return bytes;
}

ContextHandle ContextTable::create() {
  auto created = std::make_unique<StoreContext>();
  auto handle = reinterpret_cast<ContextHandle>(created.get());
  contexts_.emplace(handle, std::move(created));
  return handle;
}

std::unique_ptr<StoreContext> ContextTable::remove(ContextHandle handle) {
  auto found = contexts_.find(handle);
  if (found == contexts_.end()) return nullptr;
  auto removed = std::move(found->second);
  contexts_.erase(found);
  return removed;
}

void ContextTable::keepRetired(std::unique_ptr<StoreContext> context) {
  // The modules stay in memory, so this mark is what lets object() refuse handles to their
  // objects.
  for (const auto& module : context->modules) module->retire();
  retired_.push_back(std::move(context));
}

StoreObject* ContextTable::admit(StoreContext& context, std::unique_ptr<StoreModule> module) {
  module->admitTo(live_);
  // Taken before the move, which leaves module null.
  StoreObject* loaded = module->moduleObject();
  context.modules.push_back(std::move(module));
  return loaded;
}

StoreContext* ContextTable::context(ContextHandle handle) const {
  auto it = contexts_.find(handle);
  return it == contexts_.end() ? nullptr : it->second.get();
}

StoreObject* ContextTable::object(ObjectHandle handle) const {
  // The handle is looked up as a bare address and dereferenced only once found, since a stale one
  // may point at freed memory.
  if (!live_.contains(handle)) return nullptr;
  auto* found = reinterpret_cast<StoreObject*>(handle);
  return found->module().retired() ? nullptr : found;
}

StoreObject* ContextTable::object(ObjectKind kind, ObjectHandle handle) const {
  StoreObject* found = object(handle);
  return found && found->kind() == kind ? found : nullptr;
}

StoreObject* ContextTable::objectIn(ContextHandle contextHandle, ObjectHandle handle) const {
  StoreContext* held = context(contextHandle);
  StoreObject* found = object(handle);
  return held && found && held->holds(found->module()) ? found : nullptr;
}

StoreModule* ContextTable::heldModule(ContextHandle contextHandle, ModuleHandle handle,
                                      ObjectKind kind) const {
  StoreObject* module = objectIn(contextHandle, handle);
  // The right kind is not enough: the handle must name the very object that its module gives as
  // moduleObject().
  if (!module || module->kind() != kind || module->module().moduleObject() != module) return nullptr;
  return &module->module();
}

}  // namespace torvane::store
