#pragma once

#include <map>
#include <random>
#include <string>
#include <utility>

#include "kit/ModuleXml.h"

namespace torvane::testing {

// How large a generated module is and how its names are chosen.
struct ModuleShape {
  // Children of each "Owner/Child" tag pair, drawn between the two bounds; other pairs get none.
  std::map<std::string, std::pair<int, int>> counts;
  // Lines of the PL/SQL texts of triggers and of program units.
  std::pair<int, int> triggerLines{0, 8};
  std::pair<int, int> unitLines{0, 8};
  // Names from a counter, or from a small pool full of duplicates and case variants.
  bool uniqueNames = false;
};

// How much of Form A changes in Form B.
struct Changes {
  double structure = 0.1;  // objects dropped, duplicated, renamed by case or added
  double values = 0.2;     // properties and lines of PL/SQL texts changed
};

// Small modules of every kind, with repeated names, for checks of equivalence.
ModuleShape smallRandomShape();
// A large form: 200 blocks of 25 items, a trigger on every item and 1,000 program units of
// 200 lines, times the scale.
ModuleShape largeFormShape(int scale);
ModuleShape largeLibraryShape(int scale);

XmlElement generateForm(std::mt19937& random, const ModuleShape& shape);
XmlElement generateLibrary(std::mt19937& random, const ModuleShape& shape);
// Form B from Form A: a copy with changes of every sort the comparison reports.
XmlElement changedCopy(const XmlElement& module, std::mt19937& random, const ModuleShape& shape,
                       const Changes& changes);

}  // namespace torvane::testing
