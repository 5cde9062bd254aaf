#include "compare/ComparedObjects.h"

#include <utility>

#include "compare/ObjectComparison.h"

namespace torvane {

ComparedObjects::ComparedObjects(FormsApi& api, ContextHandle context, ObjectKind kind, int nameCode,
                                 const ComparisonRules& rules, ComparisonReport& report,
                                 std::string_view header)
    : api_(api),
      context_(context),
      kind_(kind),
      nameCode_(nameCode),
      rules_(rules),
      section_(report, header) {}

std::int32_t ComparedObjects::boolValue(int property) {
  std::int32_t value = 0;
  api_.getBoolProp(kind_, context_, currentObject(), property, value);
  return value;
}

std::int32_t ComparedObjects::numberValue(int property) {
  std::int32_t value = 0;
  api_.getNumProp(kind_, context_, currentObject(), property, value);
  return value;
}

const char* ComparedObjects::textValue(int property) {
  const char* value = nullptr;
  api_.getTextProp(kind_, context_, currentObject(), property, value);
  return value;
}

std::string ComparedObjects::currentName() {
  std::string name = objects_[static_cast<std::size_t>(cursor_)].prefix;
  if (const char* own = textValue(nameCode_)) name += own;
  return name;
}

void ComparedObjects::compareWith(ComparedObjects& other) { compareObjects(*this, other); }

void ComparedObjects::append(ObjectHandle object, std::string prefix) {
  objects_.push_back({object, std::move(prefix)});
}

}  // namespace torvane
