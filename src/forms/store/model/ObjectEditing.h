#pragma once

#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/store/model/StoreObject.h"

namespace torvane::store {

// Changes of a module's objects. Each one leaves the module as it was when it fails.

// A new object with only its name, at the end of the owner's list of that kind.
StoreObject* createObject(StoreObject& owner, ObjectKind kind, std::string_view name);

// An independent deep copy of the source (which may live in another document) under that name,
// at the end of the owner's list; namespace prefixes are declared in the owner's document.
StoreObject* copyObject(StoreObject& owner, const StoreObject& source, std::string_view name);

// Records the parent (an object of a form) on the object and takes the parent's values that the
// object does not set, and the parent's child elements when it has none, as inherited.
bool subclassObject(StoreObject& object, const StoreObject& parent);

// Removes the object, and everything below it, from its module.
bool destroyObject(StoreObject& object);

}  // namespace torvane::store
