/*
 * Builds, at compile time, the table of kinds that a form comparison goes through, and gives it
 * out whole or one kind at a time. Each row joins a heading, the code of the object's name, a walk
 * that leads from the module to the objects, and the rules that pick a catalogue run. Small
 * constexpr helpers put the walks and rows together from listCodeOf and the object type table. The
 * static_asserts after the table check what the lookups and the walk rely on, so a row that breaks
 * a rule stops the build.
 */
#include "compare/CollectionKinds.h"

#include <array>

#include "compare/CatalogueRuns.h"
#include "forms/ObjectLists.h"
#include "forms/PropertyCodes.h"
#include "operation/ObjectTypes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using T = ObjectType;
using Id = CollectionKindId;
constexpr DetailForm Standard = DetailForm::Standard;
constexpr DetailForm Open = DetailForm::Open;

// Owners of a kind, reached through the owner above's list of them.
constexpr OwnerLevel level(ObjectKind above, ObjectKind kind) { return {kind, listCodeOf(above, kind)}; }

constexpr OwnerLevel kBlocks = level(K::FormModule, K::Block);
// Reached from a block, not from the module, so a walk that uses it must name kBlocks first.
constexpr OwnerLevel kItems = level(K::Block, K::Item);
constexpr OwnerLevel kCanvases = level(K::FormModule, K::Canvas);
constexpr OwnerLevel kLovs = level(K::FormModule, K::Lov);
constexpr OwnerLevel kMenus = level(K::FormModule, K::Menu);
constexpr OwnerLevel kObjectGroups = level(K::FormModule, K::ObjectGroup);
constexpr OwnerLevel kRecordGroups = level(K::FormModule, K::RecordGroup);
constexpr OwnerLevel kPropertyClasses = level(K::FormModule, K::PropertyClass);

// Objects listed on the module itself.
constexpr ObjectWalk topLevel(ObjectKind kind) {
  // With no owners there is a single pass over one list on the module, and the empty lead leaves
  // the object's own name as its report name.
  return {WalkStage{{}, {{listCodeOf(K::FormModule, kind), ""}}}};
}

// Objects listed on each owner of one kind.
constexpr ObjectWalk ownedBy(OwnerLevel owner, ObjectKind kind, std::string_view lead) {
  // With the lead "BLOCK ", a relation R on block B is reported as "BLOCK B.R".
  return {WalkStage{{owner}, {{listCodeOf(owner.kind, kind), lead}}}};
}

// Five lists under one owner, as many as a WalkStage can hold. All five are taken for one block
// before the next block's turn, and the lead tells apart arguments of the same name in different
// lists.
constexpr ObjectWalk kDataSourceArgumentWalk = {WalkStage{{kBlocks},
                                                          {{prop::DeleteArguments, "BLOCK DELETE ARGS"},
                                                           {prop::InsertArguments, "BLOCK INSERT ARGS "},
                                                           {prop::LockArguments, "BLOCK LOCK ARGS"},
                                                           {prop::QueryArguments, "BLOCK QUERY ARGS "},
                                                           {prop::UpdateArguments, "BLOCK UPDATE ARGS"}}}};

constexpr ObjectWalk kDataSourceColumnWalk = {WalkStage{{kBlocks},
                                                        {{prop::DeleteColumns, "BLOCK DELETE COLS "},
                                                         {prop::InsertColumns, "BLOCK INSERT COLS "},
                                                         {prop::LockColumns, "BLOCK LOCK COLS "},
                                                         {prop::QueryColumns, "BLOCK QUERY COLS "},
                                                         {prop::UpdateColumns, "BLOCK UPDATE COLS "}}}};

constexpr ObjectWalk kTriggerWalk = {
    WalkStage{{}, {{listCodeOf(K::FormModule, K::Trigger), "FORM "}}},
    WalkStage{{kBlocks}, {{listCodeOf(K::Block, K::Trigger), "BLOCK "}}},
    WalkStage{{kBlocks, kItems}, {{listCodeOf(K::Item, K::Trigger), "ITEM "}}},
    WalkStage{{kPropertyClasses}, {{listCodeOf(K::PropertyClass, K::Trigger), "PROPERTY CLASS "}}},
};

// The zeros stand where the ProgramUnit row gives the codes of its text and its type, and the
// Trigger row that of its text.
constexpr ComparisonRules rules(int typeCode, DetailForm detail) { return {typeCode, detail, 0, 0}; }

// A kind that is one of the object types: headed and named as the type, its objects the type's.
constexpr CollectionKind ofType(Id id, ObjectType type, ObjectWalk walk, ComparisonRules rules) {
  // Heading and object kind are read from the object type table, so a change there reaches this
  // row by itself.
  return {id, objectTypeHeading(type), objectTypeRow(type).kind, prop::Name, walk, rules};
}

// A type whose objects are all on the form's list of them.
constexpr CollectionKind ofType(Id id, ObjectType type, ComparisonRules rules) {
  // Only for types listed on the module; Trigger passes its own walk to the overload above.
  return ofType(id, type, topLevel(objectTypeRow(type).kind), rules);
}

// A row's position is its id, because collectionKind indexes the array with it. A new kind needs
// an enumerator and a row at the same place. The two data source kinds name their own name
// property where the other rows use prop::Name.
constexpr std::array<CollectionKind, kCollectionKindCount> kKinds = {{
    ofType(Id::Alert, T::Alert, rules(CatalogueType::Alert, Standard)),
    ofType(Id::AttachedLibrary, T::Library, rules(CatalogueType::AttachedLibrary, Standard)),
    ofType(Id::Block, T::Block, rules(CatalogueType::Block, Standard)),
    {Id::DataSourceArgument, "DATA SOURCE ARGUMENTS", K::DataSourceArgument, prop::DataSourceArgumentName,
     kDataSourceArgumentWalk, rules(CatalogueType::DataSourceArgument, Standard)},
    {Id::DataSourceColumn, "DATA SOURCE COLUMNS", K::DataSourceColumn, prop::DataSourceColumnName,
     kDataSourceColumnWalk, rules(CatalogueType::DataSourceColumn, Standard)},
    {Id::Relation, "BLOCK RELATION", K::Relation, prop::Name, ownedBy(kBlocks, K::Relation, "BLOCK "),
     rules(CatalogueType::Relation, Standard)},
    {Id::Item, "ITEM", K::Item, prop::Name, ownedBy(kBlocks, K::Item, ""),
     rules(CatalogueType::Item, Standard)},
    ofType(Id::Canvas, T::Canvas, rules(CatalogueType::Canvas, Standard)),
    {Id::TabPage, "CANVAS TAB PAGE", K::TabPage, prop::Name, ownedBy(kCanvases, K::TabPage, ""),
     rules(CatalogueType::TabPage, Standard)},
    ofType(Id::Editor, T::Editor, rules(CatalogueType::Editor, Standard)),
    ofType(Id::Lov, T::ListOfValues, rules(CatalogueType::Lov, Standard)),
    {Id::LovColumnMap, "LOV COLUMN MAPS", K::LovColumnMap, prop::Name,
     ownedBy(kLovs, K::LovColumnMap, "LOV "), rules(CatalogueType::LovColumnMap, Open)},
    {Id::Menu, "FORM MENU", K::Menu, prop::Name, topLevel(K::Menu), rules(CatalogueType::Menu, Standard)},
    {Id::MenuItem, "FORM MENU ITEM", K::MenuItem, prop::Name, ownedBy(kMenus, K::MenuItem, "MENU ITEM"),
     rules(CatalogueType::MenuItem, Standard)},
    ofType(Id::ObjectGroup, T::ObjectGroup, rules(CatalogueType::ObjectGroup, Standard)),
    {Id::ObjectGroupChild, "OBJECT GROUP CHILDREN", K::ObjectGroupChild, prop::Name,
     ownedBy(kObjectGroups, K::ObjectGroupChild, "OBJECT GROUP "),
     rules(CatalogueType::ObjectGroupChild, Open)},
    {Id::FormParameter, "FORM PARAMETERS", K::FormParameter, prop::Name, topLevel(K::FormParameter),
     rules(CatalogueType::FormParameter, Standard)},
    ofType(Id::ProgramUnit, T::ProgramUnit,
           {CatalogueType::ProgramUnit, Open, prop::ProgramUnitText, prop::ProgramUnitType}),
    ofType(Id::PropertyClass, T::PropertyClass, rules(CatalogueType::PropertyClass, Standard)),
    ofType(Id::RecordGroup, T::RecordGroup, rules(CatalogueType::RecordGroup, Standard)),
    {Id::RecordGroupColumn, "RECORD GROUP COLUMN MAPS", K::RecordGroupColumn, prop::Name,
     ownedBy(kRecordGroups, K::RecordGroupColumn, "RECORD GROUP "),
     rules(CatalogueType::RecordGroupColumn, Open)},
    ofType(Id::Trigger, T::Trigger, kTriggerWalk, {CatalogueType::Trigger, Open, prop::TriggerText, 0}),
    ofType(Id::VisualAttribute, T::VisualAttribute, rules(CatalogueType::VisualAttribute, Standard)),
    ofType(Id::Window, T::Window, rules(CatalogueType::Window, Standard)),
}};

// Also catches a forgotten row: the array's last element would then be value-initialized with id
// 0, which is Alert and not the id of that position.
constexpr bool inIdOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i].id != static_cast<Id>(i)) return false;
  return true;
}
static_assert(inIdOrder(), "kinds must be listed in the order of their ids");

constexpr bool upperCaseAscii(std::string_view text) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
  // both comparisons with letters. Spaces and digits are accepted.
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z')) return false;
  return true;
}

// An empty lead passes, as it has no character to fail on.
constexpr bool everyLeadIsUpperCase() {
  for (const auto& kind : kKinds)
    for (const auto& stage : kind.walk.view())
      for (const auto& list : stage.lists.view())
        if (!upperCaseAscii(list.lead)) return false;
  return true;
}
static_assert(everyLeadIsUpperCase(), "a lead is its own upper case, and is not upper-cased for each list");

constexpr bool everyKindHasACatalogueRun() {
  for (const auto& kind : kKinds)
    if (!hasCatalogueRun(kind.rules.typeCode)) return false;
  // The module has no row in kKinds, so the loop cannot cover it.
  return hasCatalogueRun(CatalogueType::FormModule);
}
static_assert(everyKindHasACatalogueRun(),
              "every kind, and the form module, compares a run of the catalogue");

}  // namespace

// The span views the static table, so it stays valid as long as the program runs.
std::span<const CollectionKind> collectionKinds() { return kKinds; }

// Takes no account of a value outside the enumerators: id must be one of them. Item, for example,
// is 6 and stands at kKinds[6], which inIdOrder guarantees.
const CollectionKind& collectionKind(CollectionKindId id) { return kKinds[static_cast<std::size_t>(id)]; }

}  // namespace torvane
