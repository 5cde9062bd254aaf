/*
 * Checks the table of library ordinals in two independent ways. The first test compares
 * kindOrdinal and globalOrdinal with numbers typed in here, and makes sure that each kind has
 * exactly one row. The second needs no expected numbers: it walks through all operations and
 * requires that no two share an ordinal. A slip made in both tables can therefore still be caught
 * when it hits a number already in use.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "forms/ObjectKind.h"
#include "forms/windows/OrdinalTable.h"

namespace torvane {
namespace {

using K = ObjectKind;
using Op = KindOperation;

// Names the kind and the operation in failure messages, since the loops check many pairs with one
// line of code.
std::string where(ObjectKind kind, KindOperation operation) {
  return std::string(objectKindName(kind)) + " " + std::string(kindOperationName(operation));
}

// Where the library has no such operation for the kind.
constexpr int kNone = 0;

// The library's ordinals as its documentation lists them, typed from that list and not from
// OrdinalTable.cpp, in the documentation's row order.
const struct {
  // The rows are filled by position, so the order of these fields matters: for Alert, create is
  // 16, getBool 19, getText 23 and subclass 29. In the LibraryProgramUnit row getObj is 728 and
  // getText 727, the only row where getObj is the higher.
  ObjectKind kind;
  int create, destroy, copy, getBool, getNum, getObj, getText, isSubclassed, subclass;
} kDocumentedRows[] = {
    {K::Alert, 16, 17, 18, 19, 20, 21, 23, kNone, 29},
    {K::AttachedLibrary, 1, 2, kNone, 3, 4, 5, 7, kNone, kNone},
    {K::Block, 35, 36, 37, 38, 39, 40, 42, kNone, 48},
    {K::Canvas, 53, 54, 55, 56, 57, 58, 60, kNone, 66},
    {K::DataSourceArgument, kNone, kNone, kNone, 80, 81, 82, 84, kNone, kNone},
    {K::DataSourceColumn, kNone, kNone, kNone, 96, 97, 98, 100, kNone, kNone},
    {K::Editor, 109, 110, 111, 112, 113, 114, 116, kNone, 122},
    {K::FormModule, kNone, kNone, kNone, 133, 134, 135, 137, kNone, kNone},
    {K::FormParameter, kNone, kNone, kNone, 151, 152, 153, 155, kNone, kNone},
    {K::Item, kNone, kNone, kNone, 189, 191, 192, 194, kNone, kNone},
    {K::LovColumnMap, kNone, kNone, kNone, 209, 210, 211, 213, kNone, kNone},
    {K::Lov, 222, 223, 224, 225, 226, 227, 229, kNone, 235},
    {K::MenuItem, kNone, kNone, kNone, 269, 270, 271, 274, kNone, kNone},
    {K::Menu, kNone, kNone, kNone, 289, 290, 291, 293, kNone, kNone},
    {K::ObjectGroup, 328, 329, 330, 331, 332, 333, 334, kNone, 343},
    {K::ObjectGroupChild, kNone, kNone, kNone, 362, 363, 364, 365, kNone, kNone},
    {K::ProgramUnit, 417, 418, 419, 420, 421, 422, 424, 428, 430},
    {K::PropertyClass, 435, 436, 437, 438, 439, 440, 441, kNone, 448},
    {K::RecordGroup, 454, 455, 456, 457, 458, 459, 461, kNone, 467},
    {K::RecordGroupColumn, kNone, kNone, kNone, 476, 477, 478, 481, kNone, kNone},
    {K::ItemSubObject, kNone, kNone, kNone, kNone, kNone, 496, 498, kNone, kNone},
    {K::Relation, kNone, kNone, kNone, 512, 513, 514, 516, kNone, kNone},
    {K::TabPage, kNone, kNone, kNone, 543, 544, 545, 547, kNone, kNone},
    {K::Trigger, 557, 558, 559, 560, 561, 562, 564, 568, 570},
    {K::VisualAttribute, 575, 576, 577, 578, 579, 580, 582, kNone, 588},
    {K::Window, 593, 594, 595, 596, 597, 598, 600, kNone, 606},
    {K::LibraryModule, kNone, kNone, kNone, kNone, kNone, 723, kNone, kNone, kNone},
    {K::LibraryProgramUnit, kNone, kNone, kNone, 725, 726, 728, 727, kNone, kNone},
};

// isPropInherited exists for two kinds only.
const std::map<ObjectKind, int> kDocumentedInherited = {{K::ProgramUnit, 694}, {K::Trigger, 702}};

// These operations belong to no kind and each has an ordinal, so a plain number is enough and
// kNone is not needed.
const struct {
  GlobalOperation operation;
  int ordinal;
} kDocumentedGlobals[] = {
    {GlobalOperation::CreateContext, 72}, {GlobalOperation::DestroyContext, 74},
    {GlobalOperation::LoadForm, 141},     {GlobalOperation::SaveForm, 147},
    {GlobalOperation::LoadLibrary, 718},  {GlobalOperation::PropertyName, 452},
    {GlobalOperation::PropertyType, 453},
};

// Turns the 0 of the rows into the empty optional that kindOrdinal must give for an operation that
// does not exist.
std::optional<int> documented(int ordinal) {
  if (ordinal == kNone) return std::nullopt;
  return ordinal;
}

TEST(OrdinalTable, EveryOrdinalIsTheDocumentedOne) {
  // A second row for a kind fails at the insertion, and a kind without a row fails at the size
  // check after the loop. Together they require one row per kind.
  std::set<ObjectKind> kinds;
  for (const auto& row : kDocumentedRows) {
    EXPECT_TRUE(kinds.insert(row.kind).second) << objectKindName(row.kind) << " twice";
    // Ties each column to its operation. A new column in the rows is checked only once it has an
    // entry here.
    const std::pair<Op, int> entries[] = {
        {Op::Create, row.create},     {Op::Destroy, row.destroy},
        {Op::Copy, row.copy},         {Op::GetBool, row.getBool},
        {Op::GetNum, row.getNum},     {Op::GetObj, row.getObj},
        {Op::GetText, row.getText},   {Op::IsSubclassed, row.isSubclassed},
        {Op::Subclass, row.subclass},
    };
    for (const auto& [operation, ordinal] : entries)
      EXPECT_EQ(kindOrdinal(row.kind, operation), documented(ordinal)) << where(row.kind, operation);
    // A kind outside the small map must have no such ordinal: ProgramUnit expects 694, Alert an
    // empty optional.
    const auto inherited = kDocumentedInherited.find(row.kind);
    EXPECT_EQ(kindOrdinal(row.kind, Op::IsPropInherited),
              inherited == kDocumentedInherited.end() ? std::nullopt : std::optional(inherited->second))
        << where(row.kind, Op::IsPropInherited);
  }
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kObjectKindCount)) << "a kind without its row";

  // Covers the operations listed above; unlike the kinds, their number is not compared with a
  // count.
  for (const auto& global : kDocumentedGlobals)
    EXPECT_EQ(globalOrdinal(global.operation), global.ordinal) << globalOperationName(global.operation);
}

// Global and per-kind operations go into one map, because they share the same range of ordinals.
TEST(OrdinalTable, EveryOrdinalNamesOneOperation) {
  std::map<int, std::string> owners;
  auto claim = [&](int ordinal, const std::string& operation) {
    // A missing operation has to be an empty optional, so a 0 that reaches this point is an error.
    EXPECT_GT(ordinal, 0) << operation;
    // When the ordinal is taken, emplace keeps the first owner and returns it, so the message can
    // name both operations.
    const auto [owner, fresh] = owners.emplace(ordinal, operation);
    EXPECT_TRUE(fresh) << ordinal << " is both " << owner->second << " and " << operation;
  };
  // The casts rely on the enumerators running from 0 up to the count without gaps.
  for (int operation = 0; operation < kGlobalOperationCount; ++operation) {
    const auto global = static_cast<GlobalOperation>(operation);
    claim(globalOrdinal(global), std::string(globalOperationName(global)));
  }
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    for (int operation = 0; operation < kKindOperationCount; ++operation) {
      const auto objectKind = static_cast<ObjectKind>(kind);
      const auto kindOperation = static_cast<KindOperation>(operation);
      // Missing operations are skipped; many kinds lack the same ones, and they must not count as
      // sharing an ordinal.
      if (auto ordinal = kindOrdinal(objectKind, kindOperation))
        claim(*ordinal, where(objectKind, kindOperation));
    }
  }
}

}  // namespace
}  // namespace torvane
