#include "forms/windows/OrdinalTable.h"

#include <array>
#include <cstddef>

namespace torvane {

namespace {

constexpr int kNone = 0;

struct KindRow {
  ObjectKind kind;
  // Indexed by KindOperation; kNone where the library has no such operation for the kind.
  std::array<int, kKindOperationCount> ordinals;
};

using K = ObjectKind;

// create, destroy, copy, bool, number, object, text, subclassed?, subclass, inherited?
constexpr std::array<KindRow, kObjectKindCount> kKindRows = {{
    {K::FormModule, {kNone, kNone, kNone, 133, 134, 135, 137, kNone, kNone, kNone}},
    {K::LibraryModule, {kNone, kNone, kNone, kNone, kNone, 723, kNone, kNone, kNone, kNone}},
    {K::Alert, {16, 17, 18, 19, 20, 21, 23, kNone, 29, kNone}},
    {K::AttachedLibrary, {1, 2, kNone, 3, 4, 5, 7, kNone, kNone, kNone}},
    {K::Block, {35, 36, 37, 38, 39, 40, 42, kNone, 48, kNone}},
    {K::Canvas, {53, 54, 55, 56, 57, 58, 60, kNone, 66, kNone}},
    {K::TabPage, {kNone, kNone, kNone, 543, 544, 545, 547, kNone, kNone, kNone}},
    {K::Editor, {109, 110, 111, 112, 113, 114, 116, kNone, 122, kNone}},
    {K::Item, {kNone, kNone, kNone, 189, 191, 192, 194, kNone, kNone, kNone}},
    {K::ItemSubObject, {kNone, kNone, kNone, kNone, kNone, 496, 498, kNone, kNone, kNone}},
    {K::FormParameter, {kNone, kNone, kNone, 151, 152, 153, 155, kNone, kNone, kNone}},
    {K::Menu, {kNone, kNone, kNone, 289, 290, 291, 293, kNone, kNone, kNone}},
    {K::MenuItem, {kNone, kNone, kNone, 269, 270, 271, 274, kNone, kNone, kNone}},
    {K::Relation, {kNone, kNone, kNone, 512, 513, 514, 516, kNone, kNone, kNone}},
    {K::DataSourceArgument, {kNone, kNone, kNone, 80, 81, 82, 84, kNone, kNone, kNone}},
    {K::DataSourceColumn, {kNone, kNone, kNone, 96, 97, 98, 100, kNone, kNone, kNone}},
    {K::Lov, {222, 223, 224, 225, 226, 227, 229, kNone, 235, kNone}},
    {K::LovColumnMap, {kNone, kNone, kNone, 209, 210, 211, 213, kNone, kNone, kNone}},
    {K::RecordGroup, {454, 455, 456, 457, 458, 459, 461, kNone, 467, kNone}},
    {K::RecordGroupColumn, {kNone, kNone, kNone, 476, 477, 478, 481, kNone, kNone, kNone}},
    {K::ObjectGroup, {328, 329, 330, 331, 332, 333, 334, kNone, 343, kNone}},
    {K::ObjectGroupChild, {kNone, kNone, kNone, 362, 363, 364, 365, kNone, kNone, kNone}},
    {K::ProgramUnit, {417, 418, 419, 420, 421, 422, 424, 428, 430, 694}},
    {K::LibraryProgramUnit, {kNone, kNone, kNone, 725, 726, 728, 727, kNone, kNone, kNone}},
    {K::PropertyClass, {435, 436, 437, 438, 439, 440, 441, kNone, 448, kNone}},
    {K::Trigger, {557, 558, 559, 560, 561, 562, 564, 568, 570, 702}},
    {K::VisualAttribute, {575, 576, 577, 578, 579, 580, 582, kNone, 588, kNone}},
    {K::Window, {593, 594, 595, 596, 597, 598, 600, kNone, 606, kNone}},
}};

constexpr bool rowsFollowKindOrder() {
  for (std::size_t index = 0; index < kKindRows.size(); ++index) {
    if (static_cast<std::size_t>(kKindRows[index].kind) != index) return false;
  }
  return true;
}
static_assert(rowsFollowKindOrder(), "one row per kind, in the order of ObjectKind");

constexpr std::array<int, kGlobalOperationCount> kGlobalOrdinals = {72, 74, 141, 147, 718, 452, 453};

constexpr std::array<std::string_view, kKindOperationCount> kKindOperationNames = {
    "createObject", "destroyObject", "copyObject",   "getBoolProp",    "getNumProp",
    "getObjProp",   "getTextProp",   "isSubclassed", "subclassObject", "isPropInherited",
};

constexpr std::array<std::string_view, kGlobalOperationCount> kGlobalOperationNames = {
    "createContext", "destroyContext", "loadForm", "saveForm", "loadLibrary", "propertyName", "propertyType",
};

}  // namespace

std::optional<int> kindOrdinal(ObjectKind kind, KindOperation operation) {
  const int ordinal =
      kKindRows.at(static_cast<std::size_t>(kind)).ordinals.at(static_cast<std::size_t>(operation));
  if (ordinal == kNone) return std::nullopt;
  return ordinal;
}

int globalOrdinal(GlobalOperation operation) {
  return kGlobalOrdinals.at(static_cast<std::size_t>(operation));
}

std::string_view kindOperationName(KindOperation operation) {
  return kKindOperationNames.at(static_cast<std::size_t>(operation));
}

std::string_view globalOperationName(GlobalOperation operation) {
  return kGlobalOperationNames.at(static_cast<std::size_t>(operation));
}

}  // namespace torvane
