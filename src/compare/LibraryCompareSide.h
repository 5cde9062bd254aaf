#pragma once

#include <string>

#include "compare/ComparedObjects.h"
#include "compare/SideModule.h"

namespace torvane {

// Form A or Form B of a library comparison: the loaded library and its program units,
// listed once when it is loaded.
class LibraryCompareSide {
 public:
  LibraryCompareSide(FormsApi& api, UserInterface& ui, ComparisonReport& report, const std::string& path);

  bool loaded() const { return module_.loaded(); }

  // Writes the PROGRAM UNIT section of the differences from the other library.
  void compareWith(LibraryCompareSide& other) { units_.compareWith(other.units_); }

  ComparedObjects& programUnits() { return units_; }

 private:
  class ProgramUnits : public ComparedObjects {
   public:
    ProgramUnits(const SideModule& module, ComparisonReport& report);
  };

  SideModule module_;
  ProgramUnits units_;
};

}  // namespace torvane
