#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "forms/ObjectKind.h"
#include "forms/OrdinalTable.h"

namespace torvane {
namespace {

using Op = KindOperation;

std::string where(ObjectKind kind, KindOperation operation) {
  return std::string(objectKindName(kind)) + " " + std::string(kindOperationName(operation));
}

TEST(OrdinalTable, EveryOrdinalNamesOneOperation) {
  std::map<int, std::string> owners;
  auto claim = [&](int ordinal, const std::string& operation) {
    EXPECT_GT(ordinal, 0) << operation;
    const auto [owner, fresh] = owners.emplace(ordinal, operation);
    EXPECT_TRUE(fresh) << ordinal << " is both " << owner->second << " and " << operation;
  };
  for (int operation = 0; operation < kGlobalOperationCount; ++operation) {
    const auto global = static_cast<GlobalOperation>(operation);
    claim(globalOrdinal(global), std::string(globalOperationName(global)));
  }
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    for (int operation = 0; operation < kKindOperationCount; ++operation) {
      const auto objectKind = static_cast<ObjectKind>(kind);
      const auto kindOperation = static_cast<KindOperation>(operation);
      if (auto ordinal = kindOrdinal(objectKind, kindOperation))
        claim(*ordinal, where(objectKind, kindOperation));
    }
  }
}

TEST(OrdinalTable, GlobalOperations) {
  const struct {
    GlobalOperation operation;
    int ordinal;
  } cases[] = {
      {GlobalOperation::CreateContext, 72}, {GlobalOperation::DestroyContext, 74},
      {GlobalOperation::LoadForm, 141},     {GlobalOperation::SaveForm, 147},
      {GlobalOperation::LoadLibrary, 718},  {GlobalOperation::PropertyName, 452},
      {GlobalOperation::PropertyType, 453},
  };
  for (const auto& c : cases)
    EXPECT_EQ(globalOrdinal(c.operation), c.ordinal) << globalOperationName(c.operation);
}

// The ordinals that break the run of their row, where a slip is easiest.
TEST(OrdinalTable, OrdinalsOutOfTheirRowsRun) {
  const struct {
    ObjectKind kind;
    KindOperation operation;
    int ordinal;
  } cases[] = {
      {ObjectKind::AttachedLibrary, Op::Create, 1},       {ObjectKind::Item, Op::GetNum, 191},
      {ObjectKind::MenuItem, Op::GetText, 274},           {ObjectKind::ObjectGroup, Op::GetText, 334},
      {ObjectKind::ObjectGroup, Op::Subclass, 343},       {ObjectKind::PropertyClass, Op::GetText, 441},
      {ObjectKind::RecordGroupColumn, Op::GetText, 481},  {ObjectKind::LibraryModule, Op::GetObj, 723},
      {ObjectKind::LibraryProgramUnit, Op::GetText, 727}, {ObjectKind::LibraryProgramUnit, Op::GetObj, 728},
      {ObjectKind::ProgramUnit, Op::IsSubclassed, 428},   {ObjectKind::ProgramUnit, Op::IsPropInherited, 694},
      {ObjectKind::Trigger, Op::IsSubclassed, 568},       {ObjectKind::Trigger, Op::IsPropInherited, 702},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kindOrdinal(c.kind, c.operation), c.ordinal) << where(c.kind, c.operation);
}

// Only program units and triggers are asked whether they or their values come from a parent.
TEST(OrdinalTable, OnlyProgramUnitsAndTriggersAnswerTheSubclassQuestions) {
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    const auto objectKind = static_cast<ObjectKind>(kind);
    const bool asked = objectKind == ObjectKind::ProgramUnit || objectKind == ObjectKind::Trigger;
    for (Op operation : {Op::IsSubclassed, Op::IsPropInherited}) {
      EXPECT_EQ(kindOrdinal(objectKind, operation).has_value(), asked) << where(objectKind, operation);
    }
  }
}

TEST(OrdinalTable, KindsThatDestroyAndTemplateChangeHaveTheirOperations) {
  const ObjectKind changed[] = {ObjectKind::Alert,
                                ObjectKind::Block,
                                ObjectKind::Canvas,
                                ObjectKind::Editor,
                                ObjectKind::Lov,
                                ObjectKind::ObjectGroup,
                                ObjectKind::ProgramUnit,
                                ObjectKind::PropertyClass,
                                ObjectKind::RecordGroup,
                                ObjectKind::Trigger,
                                ObjectKind::VisualAttribute,
                                ObjectKind::Window};
  for (ObjectKind kind : changed) {
    for (Op operation : {Op::Create, Op::Destroy, Op::Copy, Op::Subclass}) {
      EXPECT_TRUE(kindOrdinal(kind, operation)) << where(kind, operation);
    }
  }
  // An attached library is attached and detached, never copied or subclassed.
  EXPECT_TRUE(kindOrdinal(ObjectKind::AttachedLibrary, Op::Destroy));
  EXPECT_FALSE(kindOrdinal(ObjectKind::AttachedLibrary, Op::Copy));
  EXPECT_FALSE(kindOrdinal(ObjectKind::AttachedLibrary, Op::Subclass));
}

TEST(OrdinalTable, KindsTheLibraryOnlyReads) {
  const ObjectKind readOnly[] = {ObjectKind::FormModule,
                                 ObjectKind::TabPage,
                                 ObjectKind::Item,
                                 ObjectKind::FormParameter,
                                 ObjectKind::Menu,
                                 ObjectKind::MenuItem,
                                 ObjectKind::Relation,
                                 ObjectKind::DataSourceArgument,
                                 ObjectKind::DataSourceColumn,
                                 ObjectKind::LovColumnMap,
                                 ObjectKind::RecordGroupColumn,
                                 ObjectKind::ObjectGroupChild,
                                 ObjectKind::LibraryProgramUnit,
                                 ObjectKind::ItemSubObject,
                                 ObjectKind::LibraryModule};
  for (ObjectKind kind : readOnly) {
    for (Op operation : {Op::Create, Op::Destroy, Op::Copy, Op::Subclass}) {
      EXPECT_FALSE(kindOrdinal(kind, operation)) << where(kind, operation);
    }
    // Every walk and every name read goes through these; a library module has no name of its own.
    EXPECT_TRUE(kindOrdinal(kind, Op::GetObj)) << where(kind, Op::GetObj);
    EXPECT_EQ(kindOrdinal(kind, Op::GetText).has_value(), kind != ObjectKind::LibraryModule)
        << objectKindName(kind);
  }
  for (Op operation : {Op::GetBool, Op::GetNum}) {
    EXPECT_FALSE(kindOrdinal(ObjectKind::ItemSubObject, operation));
    EXPECT_FALSE(kindOrdinal(ObjectKind::LibraryModule, operation));
  }
}

}  // namespace
}  // namespace torvane
