#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/catalogue/EnumWord.h"

namespace torvane {

// Where one code is written as another attribute on some element kinds.
struct AttributeOverride {
  ObjectKind kind;
  std::string_view attribute;
};

// What the module store knows of one property code.
struct PropertyInfo {
  int code;
  int type;                      // PropertyType::Boolean, Number or Text
  std::string_view displayName;  // what propertyName returns and the reports print
  std::string_view attribute;    // the attribute's local name on most elements
  std::span<const AttributeOverride> overrides;
  std::span<const EnumWord> words;    // enumerated properties only, of either type
  const char* defaultText = nullptr;  // an absent text attribute: null means no text
  std::int32_t defaultValue = 0;      // an absent attribute read as boolean or number
};

}  // namespace torvane
