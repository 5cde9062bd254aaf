#include "compare/LibraryCompareSide.h"

#include <cstdint>

#include "compare/CollectionKinds.h"
#include "forms/ListWalk.h"
#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

// A library's units are compared as a form's program units are.
const CollectionKind& programUnitKind() { return collectionKind(CollectionKindId::ProgramUnit); }

}  // namespace

LibraryCompareSide::ProgramUnits::ProgramUnits(const SideModule& module, ComparisonReport& report)
    : ComparedObjects(module.api(), module.context(), ObjectKind::LibraryProgramUnit, prop::Name,
                      programUnitKind().rules, report, programUnitKind().header) {
  if (!module.loaded()) return;
  const std::uint32_t unnamed = addPrefix("", "", "");
  for (ListWalk units(api(), context(), ObjectKind::LibraryModule, module.module(), prop::LibraryProgramUnits,
                      ObjectKind::LibraryProgramUnit);
       !units.done(); units.advance())
    append(units.current(), unnamed);
}

// module_ is declared before units_, so the load has finished by the time the units are listed.
LibraryCompareSide::LibraryCompareSide(FormsApi& api, UserInterface& ui, ComparisonReport& report,
                                       const std::string& path)
    : module_(api, ui, report, path, ModuleType::Library), units_(module_, report) {}

}  // namespace torvane
