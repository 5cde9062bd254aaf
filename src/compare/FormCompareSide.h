#pragma once

#include <memory>
#include <string>

#include "compare/CatalogueType.h"
#include "compare/CollectionKinds.h"
#include "compare/ObjectCollection.h"
#include "compare/PropertyCatalogue.h"
#include "compare/PropertyValues.h"
#include "compare/SideModule.h"

namespace torvane {

// Form A or Form B of a form comparison: the loaded form, its form-level values and the
// collection of the kind being compared.
class FormCompareSide : public PropertyValues {
 public:
  // The catalogue run of the form module's own properties.
  static constexpr int kFormPropertiesType = CatalogueType::FormModule;

  FormCompareSide(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& path);

  bool loaded() const { return module_.loaded(); }

  // Writes the form-level properties that differ from the other side's.
  void compareFormProperties(FormCompareSide& other);

  // Makes the collection of the kind the current one.
  ObjectCollection& buildCollection(const CollectionKind& kind);
  ObjectCollection* currentCollection() const { return currentCollection_.get(); }
  void destroyCollection() { currentCollection_.reset(); }

  // The form module's own values.
  std::int32_t boolValue(int property) override;
  std::int32_t numberValue(int property) override;
  const char* textValue(int property) override;

  FormsApi& api() const { return module_.api(); }
  ContextHandle context() const { return module_.context(); }
  ModuleHandle module() const { return module_.module(); }
  ComparisonReport& report() const { return report_; }

 private:
  SideModule module_;
  ComparisonReport& report_;
  PropertyCatalogue formProperties_;
  std::unique_ptr<ObjectCollection> currentCollection_;  // released before the module's context
};

}  // namespace torvane
