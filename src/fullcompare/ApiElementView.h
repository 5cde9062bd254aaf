#pragma once

#include "forms/FormsApi.h"
#include "forms/ModuleElementView.h"

namespace torvane {

// The view of a module that the Forms API alone gives, for a Forms API that has no view of
// its own (the Forms 6.0 library): the objects of every list, list by list, each with every
// registered property the API reads for its kind. Graphics, boilerplate text and the
// coordinate system have no kind of their own in the API and are left out.
class ApiElementView : public ModuleElementView {
 public:
  explicit ApiElementView(FormsApi& api) : api_(api) {}

  std::optional<InspectedElement> inspectModule(ContextHandle context, ModuleHandle module,
                                                ObjectKind moduleKind) override;
  const char* notCompared() const override;

 private:
  FormsApi& api_;
};

// The view that sees all a module file holds: the API's own (the module store) where it has
// one, the fallback over the API alone otherwise.
inline ModuleElementView& elementViewOf(FormsApi& api, ApiElementView& fallback) {
  auto* own = dynamic_cast<ModuleElementView*>(&api);
  return own ? *own : fallback;
}

}  // namespace torvane
