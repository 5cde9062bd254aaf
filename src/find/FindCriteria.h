#pragma once

#include <string>

namespace torvane {

// The search text and the seventeen flags of the Find page.
struct FindCriteria {
  std::string searchText;
  bool alerts = false;
  bool blocks = false;
  bool canvas = false;
  bool comments = false;  // the Comments of the objects the ticked kinds visit
  bool editors = false;
  bool items = false;
  bool listOfValues = false;
  bool programUnitName = false;
  bool programUnitText = false;
  bool recordGroups = false;
  bool triggerName = false;
  bool triggerText = false;
  bool visualAttributes = false;
  bool windows = false;
  bool attachedLibrary = false;
  bool plsqlCode = false;     // display option
  bool isReferenced = false;  // display option
};

}  // namespace torvane
