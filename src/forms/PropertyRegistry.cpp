#include "forms/PropertyRegistry.h"

#include <algorithm>
#include <array>

#include "forms/FormsApi.h"

namespace torvane {

namespace {

// Replaced by the full registry; holds only the name so that the store can be started.
constexpr std::array<PropertyInfo, 1> kProperties = {{
    {300, PropertyType::Text, "Name", "Name", {}, {}, nullptr, 0},
}};

}  // namespace

const PropertyInfo* findProperty(int code) {
  auto it = std::lower_bound(kProperties.begin(), kProperties.end(), code,
                             [](const PropertyInfo& info, int c) { return info.code < c; });
  return it != kProperties.end() && it->code == code ? &*it : nullptr;
}

std::string_view attributeName(const PropertyInfo& info, ObjectKind kind) {
  for (const auto& o : info.overrides)
    if (o.kind == kind) return o.attribute;
  return info.attribute;
}

std::span<const PropertyInfo> allProperties() { return kProperties; }

}  // namespace torvane
