#pragma once

#include <span>

namespace torvane {

// The type code of each kind's run of rows, as the rows carry it.
namespace CatalogueType {
inline constexpr int Alert = 3;
inline constexpr int AttachedLibrary = 15;
inline constexpr int Block = 29;
inline constexpr int Canvas = 40;
inline constexpr int LovColumnMap = 61;
inline constexpr int RecordGroupColumn = 63;
inline constexpr int DataSourceArgument = 108;
inline constexpr int DataSourceColumn = 120;
inline constexpr int Editor = 135;
inline constexpr int FormParameter = 161;
inline constexpr int Item = 229;
inline constexpr int Lov = 259;
inline constexpr int Menu = 277;
inline constexpr int MenuItem = 284;
inline constexpr int FormModule = 296;
inline constexpr int ObjectGroup = 308;
inline constexpr int ObjectGroupChild = 311;
inline constexpr int ProgramUnit = 376;
inline constexpr int PropertyClass = 377;
inline constexpr int RecordGroup = 395;
inline constexpr int Relation = 404;
inline constexpr int TabPage = 465;
inline constexpr int Trigger = 490;
inline constexpr int VisualAttribute = 516;
inline constexpr int Window = 530;
}  // namespace CatalogueType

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
