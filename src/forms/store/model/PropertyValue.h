#pragma once

#include <span>
#include <utility>
#include <vector>

#include "forms/catalogue/KindDefaults.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "forms/store/model/StoreObject.h"

namespace torvane::store {

// Whether the object subclasses another module's object.
bool isSubclassedObject(const StoreObject& object);

// The value of the property on the object as text: the attribute as written, or, when the object
// does not write it and is not subclassed, Forms' default for its kind. Null when neither is
// known, and the registry's default applies. It stays valid as long as the object.
const char* heldValue(StoreObject& object, const PropertyInfo& info);

// Whether the property's held value is the same on two objects of one kind because what they
// write for it, or the default it falls back on, is the same byte for byte; false may also mean
// that the values differ only once decoded.
bool heldAlike(const StoreObject& a, const StoreObject& b, const PropertyInfo& info);

// heldAlike for each of a kind's properties, asked of pair after pair. What a property that
// neither object writes falls back on is worked out once for the kind, and only the few
// attributes that the two objects write are looked at for each pair, where each property would
// search both objects.
class PropertiesHeldAlike {
 public:
  // Kept as it is when asked again for the same kind and properties.
  void ask(ObjectKind kind, std::span<const int> properties);
  // alike[i] for the properties' i-th, false for a property the registry does not know; both
  // objects of the kind asked.
  void answer(const StoreObject& a, const StoreObject& b, std::vector<bool>& alike) const;

 private:
  struct Written {
    AttributeName name;
    std::size_t place;  // among the properties asked
  };

  ObjectKind kind_{};
  std::vector<int> properties_;
  // The properties that the registry knows, by place.
  std::vector<std::pair<std::size_t, const PropertyInfo*>> known_;
  // The known properties by the attribute that holds each, several of one name in their order.
  std::vector<Written> byName_;
  // Whether each property is alike on two objects, neither subclassed, that do not write it;
  // false for the properties that default to another's.
  std::vector<bool> unwrittenAlike_;
  // The properties that default to another property's value: asked of each pair.
  std::vector<std::pair<std::size_t, const PropertyInfo*>> fromAnother_;
};

// The word of an enumerated value, whether it was written as its number or as its word in any
// case; any other value as it is.
const char* enumerationWord(const char* value, const PropertyInfo& info);

}  // namespace torvane::store
