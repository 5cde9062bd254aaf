#include "compare/FormCompareSide.h"

#include "compare/ReportSection.h"

namespace torvane {

FormCompareSide::FormCompareSide(FormsApi& api, UserInterface& ui, ComparisonReport& report,
                                 const std::string& path)
    : module_(api, ui, report, path, ModuleType::Form), report_(report) {}

void FormCompareSide::compareFormProperties(FormCompareSide& other) {
  ReportSection section(report_, "FORM PROPERTY");
  for (formProperties_.selectType(kFormPropertiesType); !formProperties_.atEndOfType(kFormPropertiesType);
       formProperties_.nextRow()) {
    const int code = formProperties_.currentPropertyCode();
    // The type is looked up in this side's context alone and decides how both sides are read.
    const int type = propertyValueType(api(), context(), code);
    const auto values = differingValues(*this, other, type, code);
    if (!values) continue;
    section.writeReportLine("\n*** " + propertyDisplayName(api(), context(), code) + " ***" +
                            "\nForm A: " + values->valueA + "\nForm B: " + values->valueB);
  }
}

ObjectCollection& FormCompareSide::buildCollection(const CollectionKind& kind) {
  currentCollection_ = std::make_unique<ObjectCollection>(module_, report_, kind);
  return *currentCollection_;
}

std::int32_t FormCompareSide::boolValue(int property) {
  std::int32_t value = 0;
  api().getBoolProp(ObjectKind::FormModule, context(), module(), property, value).ignore();
  return value;
}

std::int32_t FormCompareSide::numberValue(int property) {
  std::int32_t value = 0;
  api().getNumProp(ObjectKind::FormModule, context(), module(), property, value).ignore();
  return value;
}

const char* FormCompareSide::textValue(int property) {
  const char* value = nullptr;
  api().getTextProp(ObjectKind::FormModule, context(), module(), property, value).ignore();
  return value;
}

}  // namespace torvane
