#pragma once

#include <array>
#include <unordered_set>

namespace torvane::store {

class StoreObject;

// Every object that a handle may still name, so that a stale or foreign handle is refused.
class LiveObjects {
 public:
  void add(const StoreObject* object) { objects_.insert(object); }
  void remove(const StoreObject* object) {
    for (auto& recent : recent_)
      if (recent == object) recent = nullptr;
    objects_.erase(object);
  }
  bool contains(const void* object) const {
    // A comparison reads property after property of one object on each side: the last two
    // objects found are known live without hashing, until they are removed.
    if (object != nullptr && (object == recent_[0] || object == recent_[1])) return true;
    if (!objects_.contains(static_cast<const StoreObject*>(object))) return false;
    recent_[1] = recent_[0];
    recent_[0] = object;
    return true;
  }

 private:
  std::unordered_set<const StoreObject*> objects_;
  mutable std::array<const void*, 2> recent_{};
};

}  // namespace torvane::store
