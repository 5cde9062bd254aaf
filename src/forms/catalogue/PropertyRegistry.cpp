#include "forms/catalogue/PropertyRegistry.h"

#include <array>

#include "forms/catalogue/PropertyRows.h"

namespace torvane {

namespace {

using rows::kProperties;

// The row of each code, or -1: every property read looks its code up, so the look-up is one index.
constexpr int kNoRow = -1;
constexpr auto kRowOfCode = [] {
  std::array<int, kProperties.back().code + 1> rows{};
  rows.fill(kNoRow);
  for (std::size_t i = 0; i < kProperties.size(); ++i)
    rows[static_cast<std::size_t>(kProperties[i].code)] = static_cast<int>(i);
  return rows;
}();

}  // namespace

const PropertyInfo* findProperty(int code) {
  if (code < 0 || static_cast<std::size_t>(code) >= kRowOfCode.size()) return nullptr;
  const int row = kRowOfCode[static_cast<std::size_t>(code)];
  return row == kNoRow ? nullptr : &kProperties[static_cast<std::size_t>(row)];
}

std::string_view attributeName(const PropertyInfo& info, ObjectKind kind) {
  for (const auto& o : info.overrides)
    if (o.kind == kind) return o.attribute;
  return info.attribute;
}

std::span<const PropertyInfo> allProperties() { return kProperties; }

}  // namespace torvane
