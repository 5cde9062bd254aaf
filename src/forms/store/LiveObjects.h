#pragma once

#include <unordered_set>

namespace torvane::store {

class StoreObject;

// Every object that a handle may still name, so that a stale or foreign handle is refused.
class LiveObjects {
 public:
  void add(const StoreObject* object) { objects_.insert(object); }
  void remove(const StoreObject* object) { objects_.erase(object); }
  bool contains(const void* object) const {
    return objects_.contains(static_cast<const StoreObject*>(object));
  }

 private:
  std::unordered_set<const StoreObject*> objects_;
};

}  // namespace torvane::store
