#pragma once

#include <span>

namespace torvane {

// One property that a kind's comparison examines.
struct CatalogueRow {
  int typeCode;      // the kind whose comparison walks the row
  int propertyCode;  // the Forms API property compared
};

// The fixed list of properties compared, kind by kind, in report order: one shared
// constant table, walked through a cursor of each owner's own.
class PropertyCatalogue {
 public:
  static constexpr int kRowCount = 485;

  // Every row, in table order.
  static std::span<const CatalogueRow> rows();

  // Moves to the first row of the type code (to the row count when it has none).
  int selectType(int typeCode);
  // True past the last row of the type code's run, and for a code other than the current row's.
  bool atEndOfType(int typeCode) const;
  int currentPropertyCode() const;
  void nextRow() { ++cursor_; }

 private:
  int cursor_ = 0;
};

}  // namespace torvane
