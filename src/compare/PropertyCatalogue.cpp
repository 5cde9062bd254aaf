#include "compare/PropertyCatalogue.h"

#include <array>
#include <cstddef>

namespace torvane {

namespace {

struct Run {
  int typeCode;
  std::span<const int> propertyCodes;
};

constexpr int kAlert[] = {25, 33, 35, 37, 65, 146, 153, 159, 474, 506, 11, 94, 155, 156, 157, 158, 246, 528};
constexpr int kBlock[] = {4,   25,  27,  65,  90,  105, 146, 153, 159, 220, 257, 303, 323, 324, 351, 383,
                          402, 420, 424, 498, 506, 527, 104, 106, 155, 156, 157, 158, 242, 246, 256, 275,
                          276, 301, 384, 401, 392, 393, 394, 422, 423, 426, 427, 428, 83,  87,  107, 141,
                          142, 213, 219, 267, 349, 380, 379, 410, 436, 446, 493, 494, 528};
constexpr int kTrigger[] = {65, 237, 489, 143, 487, 488, 98, 147, 193};
constexpr int kProgramUnit[] = {65, 343, 344};
constexpr int kCanvas[] = {25,  65,  146, 153, 159, 192, 346, 347, 506, 532, 26,  59,
                           155, 156, 157, 158, 190, 246, 463, 464, 466, 467, 517, 518,
                           519, 520, 521, 522, 529, 388, 431, 439, 515, 528};
constexpr int kAttachedLibrary[] = {65, 249, 251, 48};
constexpr int kEditor[] = {25,  31,  65,  146, 153, 159, 474, 506, 155, 156,
                           157, 158, 190, 529, 534, 536, 537, 431, 439, 528};
constexpr int kLov[] = {25,  65,  146, 153, 159, 312, 397, 474, 506, 155, 156, 157, 158, 190,
                        246, 269, 529, 536, 537, 17,  18,  20,  22,  23,  24,  151, 528};
constexpr int kRecordGroup[] = {65, 399, 396, 400, 48};
constexpr int kWindow[] = {25,  65,  146, 153, 159, 192, 206, 208, 279, 374, 474, 506,
                           526, 26,  155, 156, 157, 158, 190, 246, 529, 531, 536, 537,
                           54,  194, 214, 272, 278, 295, 299, 409, 431, 439, 528};
constexpr int kVisualAttribute[] = {25,  65,  146, 153, 159, 360, 362, 363, 368, 155,
                                    156, 157, 158, 364, 365, 366, 367, 508, 528};
constexpr int kItem[] = {1,   25,  46,  57,  62,  65,  73,  79,  80,  81,  136, 146, 150, 152, 153, 159, 160,
                         192, 195, 197, 208, 212, 217, 243, 260, 264, 305, 314, 325, 346, 347, 353, 355, 360,
                         362, 363, 368, 372, 402, 457, 459, 461, 468, 476, 478, 482, 484, 492, 506, 16,  26,
                         39,  43,  47,  55,  66,  67,  82,  100, 102, 138, 139, 144, 155, 156, 157, 158, 190,
                         210, 211, 215, 231, 230, 234, 240, 246, 262, 263, 266, 268, 273, 313, 317, 318, 321,
                         322, 356, 357, 358, 359, 361, 364, 365, 366, 367, 369, 370, 385, 390, 442, 443, 444,
                         458, 529, 534, 536, 537, 19,  23,  42,  70,  84,  95,  140, 149, 207, 219, 239, 241,
                         258, 281, 297, 316, 315, 319, 320, 375, 379, 386, 406, 408, 430, 431, 432, 433, 434,
                         435, 437, 438, 439, 440, 481, 483, 485, 486, 493, 495, 496, 499, 504, 515, 528};
constexpr int kFormParameter[] = {65, 300, 328, 273, 327};
constexpr int kPropertyClass[] = {65};
constexpr int kMenu[] = {31, 65, 455, 474, 470};
constexpr int kMenuItem[] = {68,  65,  153, 197, 199, 208, 235, 243, 285, 286, 453, 506, 69, 155,
                             156, 157, 158, 270, 287, 411, 99,  140, 209, 515, 523, 524, 525};
constexpr int kTabPage[] = {65, 243, 140, 515};
constexpr int kFormModule[] = {65,  71,  178, 191, 205, 216, 288, 292, 300, 402, 474, 514, 76,
                               223, 228, 246, 275, 276, 293, 294, 298, 418, 505, 86,  460, 502};
constexpr int kRelation[] = {21, 85, 378, 65, 92, 93, 232, 91, 405};
constexpr int kDataSourceArgument[] = {108, 110, 111, 112};
constexpr int kDataSourceColumn[] = {113, 118, 119, 120, 114, 116, 117, 121};
constexpr int kLovColumnMap[] = {101, 417, 474};
constexpr int kRecordGroupColumn[] = {60, 64, 273};
constexpr int kObjectGroup[] = {65};
constexpr int kObjectGroupChild[] = {65};

constexpr Run kRuns[] = {
    {3, kAlert},
    {29, kBlock},
    {490, kTrigger},
    {376, kProgramUnit},
    {40, kCanvas},
    {15, kAttachedLibrary},
    {135, kEditor},
    {259, kLov},
    {395, kRecordGroup},
    {530, kWindow},
    {516, kVisualAttribute},
    {229, kItem},
    {161, kFormParameter},
    {377, kPropertyClass},
    {277, kMenu},
    {284, kMenuItem},
    {465, kTabPage},
    {296, kFormModule},
    {404, kRelation},
    {108, kDataSourceArgument},
    {120, kDataSourceColumn},
    {61, kLovColumnMap},
    {63, kRecordGroupColumn},
    {308, kObjectGroup},
    {311, kObjectGroupChild},
};

constexpr std::size_t totalRows() {
  std::size_t total = 0;
  for (const auto& run : kRuns) total += run.propertyCodes.size();
  return total;
}
static_assert(totalRows() == PropertyCatalogue::kRowCount);

constexpr std::array<CatalogueRow, PropertyCatalogue::kRowCount> flatten() {
  std::array<CatalogueRow, PropertyCatalogue::kRowCount> rows{};
  std::size_t next = 0;
  for (const auto& run : kRuns)
    for (int code : run.propertyCodes) rows[next++] = {run.typeCode, code};
  return rows;
}

constexpr auto kRows = flatten();

}  // namespace

std::span<const CatalogueRow> PropertyCatalogue::rows() { return kRows; }

int PropertyCatalogue::selectType(int typeCode) {
  cursor_ = 0;
  while (cursor_ < kRowCount && kRows[cursor_].typeCode != typeCode) ++cursor_;
  return cursor_;
}

bool PropertyCatalogue::atEndOfType(int typeCode) const {
  return cursor_ >= kRowCount || kRows[cursor_].typeCode != typeCode;
}

int PropertyCatalogue::currentPropertyCode() const { return kRows[cursor_].propertyCode; }

}  // namespace torvane
