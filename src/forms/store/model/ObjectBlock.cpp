/*
 * Allocates raw room for a fixed number of objects, and destroys only those that were made before
 * freeing it.
 */
#include "forms/store/model/ObjectBlock.h"

#include <cstdint>
#include <new>

namespace torvane::store {

ObjectBlock::ObjectBlock(std::size_t capacity)
    : storage_(static_cast<std::byte*>(::operator new(capacity * sizeof(StoreObject)))),
      capacity_(capacity) {}

ObjectBlock::~ObjectBlock() {
  for (std::size_t i = 0; i < made_; ++i)
    std::launder(reinterpret_cast<StoreObject*>(slot(i)))->~StoreObject();
  ::operator delete(storage_);
}

bool ObjectBlock::holds(const void* address) const {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  const auto first = reinterpret_cast<std::uintptr_t>(storage_);
  if (at < first) return false;
  const std::uintptr_t offset = at - first;
  // An address inside an object is refused, and so is a slot not yet made: after three objects,
  // slot 3 is not held.
  return offset % sizeof(StoreObject) == 0 && offset / sizeof(StoreObject) < made_;
}

}  // namespace torvane::store
