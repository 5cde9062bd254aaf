/*
 * Names the integers that link a kind in CollectionKinds.cpp to its row in kCatalogueRuns, so that
 * both sides use one constant.
 */
#pragma once

namespace torvane {

// The type code of each kind's run of rows, as the rows carry it.
namespace CatalogueType {
// In ascending order, each value once. These are not CollectionKindId values: Block is 29 here and
// 2 there.
inline constexpr int Alert = 3;
inline constexpr int AttachedLibrary = 15;
inline constexpr int Block = 29;
inline constexpr int Canvas = 40;
inline constexpr int LovColumnMap = 61;
inline constexpr int RecordGroupColumn = 63;
// Type codes and property codes are separate numberings: 108 is also a property code in
// kDataSourceArgument.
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

}  // namespace torvane
