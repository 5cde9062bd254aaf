#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace torvane::store {

class StoreObject;

// Every object that a handle may still name, so that a stale or foreign handle is refused.
// Every property read checks its handle here, so the set is a flat table probed in place
// (one or two cache lines a look-up) rather than nodes reached through buckets.
class LiveObjects {
 public:
  void add(const StoreObject* object);
  void remove(const StoreObject* object);
  bool contains(const void* object) const;

 private:
  std::size_t firstSlot(const void* object) const;
  void rebuild(std::size_t size);

  // Empty slots hold null; a removed object leaves a marker, so that probes go on past it.
  std::vector<const void*> slots_;
  std::size_t live_ = 0;
  std::size_t filled_ = 0;  // live objects and markers
  // A comparison reads property after property of one object on each side: the last two
  // objects found are known live without probing, until they are removed.
  mutable std::array<const void*, 2> recent_{};
};

}  // namespace torvane::store
