#include "compare/PropertyValues.h"

namespace torvane {

int propertyValueType(FormsApi& api, ContextHandle context, int property) {
  return api.propertyType(context, property) & 0xFF;
}

std::string propertyDisplayName(FormsApi& api, ContextHandle context, int property) {
  const char* name = nullptr;
  api.propertyName(context, property, name);
  return name != nullptr ? name : "";
}

bool isComparedType(int type) {
  return type == PropertyType::Boolean || type == PropertyType::Number || type == PropertyType::Text;
}

std::string valueText(PropertyValues& values, int type, int property) {
  switch (type) {
    case PropertyType::Text: {
      const char* text = values.textValue(property);
      return text != nullptr ? text : "NULL";
    }
    case PropertyType::Number:
      return std::to_string(values.numberValue(property));
    case PropertyType::Boolean:
      return values.boolValue(property) == 1 ? "TRUE" : "FALSE";
    default:
      return {};
  }
}

}  // namespace torvane
