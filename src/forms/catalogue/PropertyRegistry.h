#pragma once

#include <span>
#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/catalogue/PropertyInfo.h"

namespace torvane {

// Null when the code has no entry.
const PropertyInfo* findProperty(int code);

// The attribute that holds the property on an element of that kind.
std::string_view attributeName(const PropertyInfo& info, ObjectKind kind);

// Every entry, in ascending code order.
std::span<const PropertyInfo> allProperties();

}  // namespace torvane
