#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "find/FindCriteria.h"
#include "replace/ReplaceRequest.h"

namespace torvane {

// Length limits of the pages' boxes.
inline constexpr std::size_t kSearchTextLimit = 256;
inline constexpr std::size_t kReplaceTextLimit = 256;
inline constexpr std::size_t kDestroyNameLimit = 30;
inline constexpr std::size_t kTemplatePathLimit = 256;
inline constexpr std::size_t kCompareFormLimit = 254;
inline constexpr std::size_t kLogFileNameLimit = 256;

// The Find page's check boxes that "Select All" governs, and the others.
enum class FindBox {
  Alerts,
  Blocks,
  Canvas,
  Comments,
  Editors,
  Items,
  ListOfValues,
  ProgramUnitName,
  ProgramUnitText,
  RecordGroups,
  TriggerName,
  TriggerText,
  VisualAttributes,
  Windows,
  AttachedLibrary,
  PlsqlCode,
  IsReferenced,
  SelectAll,
};

struct FindBoxInfo {
  FindBox box;
  int control;  // its identifier in the page's layout
  const char* caption;
  bool visible;
  bool governedBySelectAll;  // the fourteen kinds and "Comments"
  bool FindCriteria::*flag;  // null for "Select All"
};

// In the order of the page's fields.
extern const std::array<FindBoxInfo, 18> kFindBoxes;

// The Replace page's options after its texts, each with its control in the page's layout.
struct ReplaceOptionBox {
  int control;
  const char* caption;
  bool ReplaceRequest::*flag;
};
extern const std::array<ReplaceOptionBox, 3> kReplaceOptions;

// The Find page's fields and its check-box rules.
class FindPage {
 public:
  FindCriteria criteria;
  bool selectAll = false;

  bool isTicked(FindBox box) const;
  // A click that leaves the box in the given state, with the page's rules applied.
  void click(FindBox box, bool ticked);
};

}  // namespace torvane
