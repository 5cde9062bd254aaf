#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/FormsApi.h"

namespace torvane {

// The values of one object's properties, as the comparison reads them.
class PropertyValues {
 public:
  virtual ~PropertyValues() = default;
  virtual std::int32_t boolValue(int property) = 0;
  virtual std::int32_t numberValue(int property) = 0;
  // Null when the object has no text for the property.
  virtual const char* textValue(int property) = 0;
};

// The type of a property's values: the low byte of propertyType.
int propertyValueType(FormsApi& api, ContextHandle context, int property);

// The name under which the report prints a property; empty when the Forms API gives none.
std::string propertyDisplayName(FormsApi& api, ContextHandle context, int property);

// Whether values of that type are compared at all.
bool isComparedType(int type);

// The report texts of a property on two objects, when they differ: "NULL" for a missing text,
// decimal for a number, "TRUE" only for the boolean 1. Form A's value is read first.
struct DifferingValues {
  std::string valueA;
  std::string valueB;
};
std::optional<DifferingValues> differingValues(PropertyValues& a, PropertyValues& b, int type, int property);

}  // namespace torvane
