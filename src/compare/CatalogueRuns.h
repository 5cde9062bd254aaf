/*
 * Pairs the type code of each kind of object with the list of property codes compared for it. The
 * arrays in the catalogue namespace hold the codes, and kCatalogueRuns joins each one to its type
 * code; an array without a row there is not found by hasCatalogueRun. Everything is constexpr,
 * which lets CollectionKinds.cpp prove in a static_assert that the kinds it lists have a run.
 */
#pragma once

#include <span>

#include "compare/CatalogueType.h"

namespace torvane {

// The catalogue's rows, run by run in table order: the property codes each kind compares.
// Kept in a header so that the kinds' table can check its type codes when it compiles.
struct CatalogueRun {
  // The same value stands in the rules of a CollectionKind, and that is what links a kind to its
  // row.
  int typeCode;
  // A view of one of the arrays below, not a copy. They have static storage, so it stays valid for
  // the whole run of the program, and its length follows the array when a code is added or
  // removed.
  std::span<const int> propertyCodes;
};

// The property codes of each run.
namespace catalogue {
// Table order is not numeric order: 11 and 94 come after 506 here. Sorting an array would change
// the order of its run.
inline constexpr int kAlert[] = {9,   25, 33, 35,  37,  65,  146, 153, 159, 474,
                                 506, 11, 94, 155, 156, 157, 158, 246, 528};
inline constexpr int kBlock[] = {
    4,   25,  27,  65,  90,  105, 146, 153, 159, 220, 257, 303, 323, 324, 351, 383, 402, 420, 424, 498, 506,
    527, 104, 106, 155, 156, 157, 158, 242, 246, 256, 275, 276, 301, 384, 401, 392, 393, 394, 422, 423, 426,
    427, 428, 83,  87,  107, 141, 142, 213, 219, 267, 349, 380, 379, 410, 436, 446, 493, 494, 528};
// A property code is not unique across the catalogue: 65 is in this run, in kBlock and in kItem,
// so a code alone does not tell which kind it came from.
inline constexpr int kTrigger[] = {65, 237, 489, 143, 487, 488, 98, 147, 193};
inline constexpr int kProgramUnit[] = {65, 343, 344};
inline constexpr int kCanvas[] = {25,  65,  146, 153, 159, 192, 346, 347, 506, 532, 26,  59,
                                  155, 156, 157, 158, 190, 246, 463, 464, 466, 467, 517, 518,
                                  519, 520, 521, 522, 529, 388, 431, 439, 515, 528};
inline constexpr int kAttachedLibrary[] = {65, 249, 251, 48};
inline constexpr int kEditor[] = {25,  31,  65,  146, 153, 159, 474, 506, 155, 156,
                                  157, 158, 190, 529, 534, 536, 537, 431, 439, 528};
inline constexpr int kLov[] = {25,  65,  146, 153, 159, 312, 397, 474, 506, 155, 156, 157, 158, 190,
                               246, 269, 529, 536, 537, 17,  18,  20,  22,  23,  24,  151, 528};
inline constexpr int kRecordGroup[] = {65, 399, 396, 400, 48};
inline constexpr int kWindow[] = {25,  65,  146, 153, 159, 192, 206, 208, 279, 374, 474, 506,
                                  526, 26,  155, 156, 157, 158, 190, 246, 529, 531, 536, 537,
                                  54,  194, 214, 272, 278, 295, 299, 409, 431, 439, 528};
inline constexpr int kVisualAttribute[] = {25,  65,  146, 153, 159, 360, 362, 363, 368, 155,
                                           156, 157, 158, 364, 365, 366, 367, 508, 528};
// The longest of the runs. Even neighbours can stand in descending order, as 231 before 230 and
// 316 before 315 do, so a binary search over a run would miss codes.
inline constexpr int kItem[] = {
    1,   25,  46,  57,  62,  65,  73,  79,  80,  81,  136, 146, 150, 152, 153, 159, 160, 192, 195,
    197, 208, 212, 217, 243, 260, 264, 305, 314, 325, 346, 347, 353, 355, 360, 362, 363, 368, 372,
    402, 457, 459, 461, 468, 476, 478, 482, 484, 492, 506, 16,  26,  39,  43,  47,  55,  66,  67,
    82,  100, 102, 138, 139, 144, 155, 156, 157, 158, 190, 210, 211, 215, 231, 230, 234, 240, 246,
    262, 263, 266, 268, 273, 313, 317, 318, 321, 322, 356, 357, 358, 359, 361, 364, 365, 366, 367,
    369, 370, 385, 390, 442, 443, 444, 458, 529, 534, 536, 537, 19,  23,  42,  70,  84,  95,  140,
    149, 207, 219, 239, 241, 258, 281, 297, 316, 315, 319, 320, 375, 379, 386, 406, 408, 430, 431,
    432, 433, 434, 435, 437, 438, 439, 440, 481, 483, 485, 486, 493, 495, 496, 499, 504, 515, 528};
inline constexpr int kFormParameter[] = {65, 300, 328, 273, 327};
// A run of a single code still needs its array and its row, since a listed kind without a row
// stops the build.
inline constexpr int kPropertyClass[] = {65};
inline constexpr int kMenu[] = {31, 65, 455, 474, 470};
inline constexpr int kMenuItem[] = {68,  65,  153, 197, 199, 208, 235, 243, 285, 286, 453, 506, 69, 155,
                                    156, 157, 158, 270, 287, 411, 99,  140, 209, 515, 523, 524, 525};
inline constexpr int kTabPage[] = {65, 243, 140, 515};
// The module itself is not one of the collection kinds, so the check in CollectionKinds.cpp asks
// for this run separately.
inline constexpr int kFormModule[] = {65,  71,  178, 191, 205, 216, 288, 292, 300, 402, 474, 514, 76,
                                      223, 228, 246, 275, 276, 293, 294, 298, 418, 505, 86,  460, 502};
inline constexpr int kRelation[] = {21, 85, 378, 65, 92, 93, 232, 91, 405};
// A run need not hold 65: this one, the data source columns, the LOV column maps and the record
// group columns do without it.
inline constexpr int kDataSourceArgument[] = {108, 110, 111, 112};
inline constexpr int kDataSourceColumn[] = {113, 118, 119, 120, 114, 116, 117, 121};
inline constexpr int kLovColumnMap[] = {101, 417, 474};
inline constexpr int kRecordGroupColumn[] = {60, 64, 273};
inline constexpr int kObjectGroup[] = {65};
// Equal in content to kObjectGroup, but kept apart because the two kinds have their own type
// codes, 308 and 311, and each needs a row.
inline constexpr int kObjectGroupChild[] = {65};

}  // namespace catalogue

// The rows follow the order of the arrays above, not that of the type codes: Trigger, 490, comes
// before ProgramUnit, 376. The size is left to the initializer, so a new row needs no count
// changed.
inline constexpr CatalogueRun kCatalogueRuns[] = {
    {CatalogueType::Alert, catalogue::kAlert},
    {CatalogueType::Block, catalogue::kBlock},
    {CatalogueType::Trigger, catalogue::kTrigger},
    {CatalogueType::ProgramUnit, catalogue::kProgramUnit},
    {CatalogueType::Canvas, catalogue::kCanvas},
    {CatalogueType::AttachedLibrary, catalogue::kAttachedLibrary},
    {CatalogueType::Editor, catalogue::kEditor},
    {CatalogueType::Lov, catalogue::kLov},
    {CatalogueType::RecordGroup, catalogue::kRecordGroup},
    {CatalogueType::Window, catalogue::kWindow},
    {CatalogueType::VisualAttribute, catalogue::kVisualAttribute},
    {CatalogueType::Item, catalogue::kItem},
    {CatalogueType::FormParameter, catalogue::kFormParameter},
    {CatalogueType::PropertyClass, catalogue::kPropertyClass},
    {CatalogueType::Menu, catalogue::kMenu},
    {CatalogueType::MenuItem, catalogue::kMenuItem},
    {CatalogueType::TabPage, catalogue::kTabPage},
    {CatalogueType::FormModule, catalogue::kFormModule},
    {CatalogueType::Relation, catalogue::kRelation},
    {CatalogueType::DataSourceArgument, catalogue::kDataSourceArgument},
    {CatalogueType::DataSourceColumn, catalogue::kDataSourceColumn},
    {CatalogueType::LovColumnMap, catalogue::kLovColumnMap},
    {CatalogueType::RecordGroupColumn, catalogue::kRecordGroupColumn},
    {CatalogueType::ObjectGroup, catalogue::kObjectGroup},
    {CatalogueType::ObjectGroupChild, catalogue::kObjectGroupChild},
};

// Whether the catalogue holds a run of rows of that type code.
constexpr bool hasCatalogueRun(int typeCode) {
  // A plain search from the first row: 29 is found at the second, while 30 matches none and gives
  // false. A type code entered twice would not be noticed here.
  for (const auto& run : kCatalogueRuns)
    if (run.typeCode == typeCode) return true;
  return false;
}

}  // namespace torvane
