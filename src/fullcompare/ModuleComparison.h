#pragma once

#include "forms/ModuleElementView.h"
#include "fullcompare/ElementValues.h"
#include "fullcompare/FullCompareOptions.h"
#include "fullcompare/FullDifferences.h"

namespace torvane::full {

// One module as the comparison reads it: its element tree (none for an empty side, such as
// /dev/null) and the Forms API that reads its objects.
struct InspectedModule {
  ModuleSide side;
  const InspectedElement* root = nullptr;
};

// Every difference between two modules, objects matched by kind, owner and name without
// regard to case (same-named ones by their order), in a walk of the module tree.
FullComparison compareModules(const InspectedModule& a, const InspectedModule& b,
                              const ComparisonOptions& options);

}  // namespace torvane::full
