#pragma once

#include <cstddef>
#include <new>
#include <utility>

#include "forms/store/model/StoreObject.h"

namespace torvane::store {

// Storage for a run of a module's objects, made in place one after the other and kept until
// the module goes, so that a handle can be told live by the block that holds it.
class ObjectBlock {
 public:
  explicit ObjectBlock(std::size_t capacity);
  ~ObjectBlock();
  ObjectBlock(const ObjectBlock&) = delete;
  ObjectBlock& operator=(const ObjectBlock&) = delete;

  bool full() const { return made_ == capacity_; }
  template <typename... Arguments>
  StoreObject& make(Arguments&&... arguments) {
    StoreObject* object = new (slot(made_)) StoreObject(std::forward<Arguments>(arguments)...);
    ++made_;
    return *object;
  }

  // Whether the address is that of an object made in this block.
  bool holds(const void* address) const;
  const void* begin() const { return storage_; }

 private:
  std::byte* slot(std::size_t index) const { return storage_ + index * sizeof(StoreObject); }

  std::byte* storage_;
  std::size_t capacity_;
  std::size_t made_ = 0;
};

}  // namespace torvane::store
