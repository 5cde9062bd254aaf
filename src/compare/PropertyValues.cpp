/*
 * Reads one property of two objects according to its value type and yields report texts only when
 * the values differ. Texts and numbers are compared as such, booleans by the word they would
 * print.
 */
#include "compare/PropertyValues.h"

#include <string_view>

#include "forms/NullText.h"

namespace torvane {

namespace {

const char* booleanText(std::int32_t value) { return value == 1 ? "TRUE" : "FALSE"; }

}  // namespace

int propertyValueType(FormsApi& api, ContextHandle context, int property) {
  return api.propertyType(context, property) & 0xFF;
}

std::string propertyDisplayName(FormsApi& api, ContextHandle context, int property) {
  const char* name = nullptr;
  // The status is not looked at: a name still null after the call gives an empty string.
  api.propertyName(context, property, name).ignore();
  return name != nullptr ? name : "";
}

bool isComparedType(int type) {
  return type == PropertyType::Boolean || type == PropertyType::Number || type == PropertyType::Text;
}

// Values are compared as read; their texts are made only for a difference.
std::optional<DifferingValues> differingValues(PropertyValues& a, PropertyValues& b, int type, int property) {
  switch (type) {
    case PropertyType::Text: {
      // This view is used again after B's text is read, so that read must leave A's text in place.
      const std::string_view valueA = textOrNull(a.textValue(property));
      const std::string_view valueB = textOrNull(b.textValue(property));
      if (valueA == valueB) return std::nullopt;
      return DifferingValues{std::string(valueA), std::string(valueB)};
    }
    case PropertyType::Number: {
      const std::int32_t valueA = a.numberValue(property);
      const std::int32_t valueB = b.numberValue(property);
      if (valueA == valueB) return std::nullopt;
      return DifferingValues{std::to_string(valueA), std::to_string(valueB)};
    }
    case PropertyType::Boolean: {
      // Every value but 1 reads as FALSE, so 0 and 2 are no difference, while 1 and 2 are.
      const char* valueA = booleanText(a.boolValue(property));
      const char* valueB = booleanText(b.boolValue(property));
      if (std::string_view(valueA) == valueB) return std::nullopt;
      return DifferingValues{valueA, valueB};
    }
    default:
      // Types that isComparedType rejects end here and never count as different.
      return std::nullopt;
  }
}

}  // namespace torvane
