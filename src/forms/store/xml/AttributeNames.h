#pragma once

#include <cstdint>
#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/catalogue/PropertyRegistry.h"

namespace torvane::store {

// A local attribute name as a number, fixed for the process: every attribute name of the
// property registry and of the store's own attributes has one, so that an object's attributes
// are indexed and found by number rather than by comparing names. Any other name is kOtherName.
using AttributeName = std::uint16_t;
inline constexpr AttributeName kOtherName = 0;

AttributeName attributeNameOf(std::string_view localName);

// The number of the attribute that holds the property on an element of that kind, looked up
// once for the process rather than on each read.
AttributeName attributeNameOf(const PropertyInfo& info, ObjectKind kind);

}  // namespace torvane::store
