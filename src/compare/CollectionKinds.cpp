/*
 * Describes, in one constant table, how each kind of object in a form is found, named, matched and
 * reported. Small constexpr helpers build the rows: topLevel and ownedBy give the walk that
 * reaches the objects, and rules gives the way they are compared. Two static_asserts check the
 * table during the build, one for its order and one for its catalogue runs. The comparison then
 * takes the rows one by one through collectionKinds, and applies each row to both forms, so that
 * the names it matches are built alike on both sides.
 */
#include "compare/CollectionKinds.h"

#include <array>

#include "compare/CatalogueRuns.h"
#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using Id = CollectionKindId;
constexpr DetailForm Standard = DetailForm::Standard;
constexpr DetailForm Open = DetailForm::Open;

// Owner levels shared by the walks below. The list code is read on the level above, so a level
// only makes sense in its place: kItems has to follow kBlocks, while the others here start from
// the module.
constexpr OwnerLevel kBlocks{K::Block, prop::Blocks};
constexpr OwnerLevel kItems{K::Item, prop::Items};
constexpr OwnerLevel kCanvases{K::Canvas, prop::Canvases};
constexpr OwnerLevel kLovs{K::Lov, prop::Lovs};
constexpr OwnerLevel kMenus{K::Menu, prop::Menus};
constexpr OwnerLevel kObjectGroups{K::ObjectGroup, prop::ObjectGroups};
constexpr OwnerLevel kRecordGroups{K::RecordGroup, prop::RecordGroups};
constexpr OwnerLevel kPropertyClasses{K::PropertyClass, prop::PropertyClasses};

// Objects listed on the module itself.
constexpr ObjectWalk topLevel(int listCode) { return {WalkStage{{}, {{listCode, ""}}}}; }

// Objects listed on each owner of one kind.
constexpr ObjectWalk ownedBy(OwnerLevel owner, int listCode, std::string_view lead) {
  return {WalkStage{{owner}, {{listCode, lead}}}};
}

// A single stage, so all five lists of one block are read before the next block's. The lead is
// part of the name that objects are matched by, which keeps equal names in different lists apart:
// argument X of block B is "BLOCK QUERY ARGS B.X" in the query list and cannot match an X in the
// update list. Five lists fill the capacity of WalkStage::lists.
constexpr ObjectWalk kDataSourceArgumentWalk = {WalkStage{{kBlocks},
                                                          {{prop::DeleteArguments, "BLOCK DELETE ARGS"},
                                                           {prop::InsertArguments, "BLOCK INSERT ARGS "},
                                                           {prop::LockArguments, "BLOCK LOCK ARGS"},
                                                           {prop::QueryArguments, "BLOCK QUERY ARGS "},
                                                           {prop::UpdateArguments, "BLOCK UPDATE ARGS"}}}};

// Works as the argument walk does, with column lists: column C in the lock list of block B is
// reported as "BLOCK LOCK COLS B.C".
constexpr ObjectWalk kDataSourceColumnWalk = {WalkStage{{kBlocks},
                                                        {{prop::DeleteColumns, "BLOCK DELETE COLS "},
                                                         {prop::InsertColumns, "BLOCK INSERT COLS "},
                                                         {prop::LockColumns, "BLOCK LOCK COLS "},
                                                         {prop::QueryColumns, "BLOCK QUERY COLS "},
                                                         {prop::UpdateColumns, "BLOCK UPDATE COLS "}}}};

constexpr ObjectWalk kTriggerWalk = {
    WalkStage{{}, {{prop::Triggers, "FORM "}}},
    WalkStage{{kBlocks}, {{prop::Triggers, "BLOCK "}}},
    WalkStage{{kBlocks, kItems}, {{prop::Triggers, "ITEM "}}},
    WalkStage{{kPropertyClasses}, {{prop::Triggers, "PROPERTY CLASS "}}},
};

// For kinds that are matched by name alone and have no PL/SQL text: both zeros switch those
// features off. Program units and triggers write out their rules in the table instead. A program
// unit is also matched by its type number, so a unit that keeps its name but changes its type is
// reported as DELETED and NEW, not as CHANGED.
constexpr ComparisonRules rules(int typeCode, DetailForm detail) { return {typeCode, detail, 0, 0}; }

// The order of the rows matters twice: collectionKind uses the id as an index, and the report's
// sections follow the order in which the rows are walked.
constexpr std::array<CollectionKind, kCollectionKindCount> kKinds = {{
    {Id::Alert, "ALERT", K::Alert, prop::Name, topLevel(prop::Alerts), rules(CatalogueType::Alert, Standard)},
    {Id::AttachedLibrary, "ATTACHED LIBRARY", K::AttachedLibrary, prop::Name,
     topLevel(prop::AttachedLibraries), rules(CatalogueType::AttachedLibrary, Standard)},
    {Id::Block, "BLOCK", K::Block, prop::Name, topLevel(prop::Blocks), rules(CatalogueType::Block, Standard)},
    {Id::DataSourceArgument, "DATA SOURCE ARGUMENTS", K::DataSourceArgument, prop::DataSourceArgumentName,
     kDataSourceArgumentWalk, rules(CatalogueType::DataSourceArgument, Standard)},
    {Id::DataSourceColumn, "DATA SOURCE COLUMNS", K::DataSourceColumn, prop::DataSourceColumnName,
     kDataSourceColumnWalk, rules(CatalogueType::DataSourceColumn, Standard)},
    {Id::Relation, "BLOCK RELATION", K::Relation, prop::Name, ownedBy(kBlocks, prop::Relations, "BLOCK "),
     rules(CatalogueType::Relation, Standard)},
    {Id::Item, "ITEM", K::Item, prop::Name, ownedBy(kBlocks, prop::Items, ""),
     rules(CatalogueType::Item, Standard)},
    {Id::Canvas, "CANVAS", K::Canvas, prop::Name, topLevel(prop::Canvases),
     rules(CatalogueType::Canvas, Standard)},
    {Id::TabPage, "CANVAS TAB PAGE", K::TabPage, prop::Name, ownedBy(kCanvases, prop::TabPages, ""),
     rules(CatalogueType::TabPage, Standard)},
    {Id::Editor, "EDITOR", K::Editor, prop::Name, topLevel(prop::Editors),
     rules(CatalogueType::Editor, Standard)},
    {Id::Lov, "LIST OF VALUES", K::Lov, prop::Name, topLevel(prop::Lovs),
     rules(CatalogueType::Lov, Standard)},
    {Id::LovColumnMap, "LOV COLUMN MAPS", K::LovColumnMap, prop::Name,
     ownedBy(kLovs, prop::LovColumnMaps, "LOV "), rules(CatalogueType::LovColumnMap, Open)},
    {Id::Menu, "FORM MENU", K::Menu, prop::Name, topLevel(prop::Menus), rules(CatalogueType::Menu, Standard)},
    {Id::MenuItem, "FORM MENU ITEM", K::MenuItem, prop::Name, ownedBy(kMenus, prop::MenuItems, "MENU ITEM"),
     rules(CatalogueType::MenuItem, Standard)},
    {Id::ObjectGroup, "OBJECT GROUP", K::ObjectGroup, prop::Name, topLevel(prop::ObjectGroups),
     rules(CatalogueType::ObjectGroup, Standard)},
    {Id::ObjectGroupChild, "OBJECT GROUP CHILDREN", K::ObjectGroupChild, prop::Name,
     ownedBy(kObjectGroups, prop::ObjectGroupChildren, "OBJECT GROUP "),
     rules(CatalogueType::ObjectGroupChild, Open)},
    {Id::FormParameter, "FORM PARAMETERS", K::FormParameter, prop::Name, topLevel(prop::FormParameters),
     rules(CatalogueType::FormParameter, Standard)},
    {Id::ProgramUnit,
     "PROGRAM UNIT",
     K::ProgramUnit,
     prop::Name,
     topLevel(prop::ProgramUnits),
     {CatalogueType::ProgramUnit, Open, prop::ProgramUnitText, prop::ProgramUnitType}},
    {Id::PropertyClass, "PROPERTY CLASS", K::PropertyClass, prop::Name, topLevel(prop::PropertyClasses),
     rules(CatalogueType::PropertyClass, Standard)},
    {Id::RecordGroup, "RECORD GROUP", K::RecordGroup, prop::Name, topLevel(prop::RecordGroups),
     rules(CatalogueType::RecordGroup, Standard)},
    {Id::RecordGroupColumn, "RECORD GROUP COLUMN MAPS", K::RecordGroupColumn, prop::Name,
     ownedBy(kRecordGroups, prop::RecordGroupColumns, "RECORD GROUP "),
     rules(CatalogueType::RecordGroupColumn, Open)},
    {Id::Trigger,
     "TRIGGER",
     K::Trigger,
     prop::Name,
     kTriggerWalk,
     {CatalogueType::Trigger, Open, prop::TriggerText, 0}},
    {Id::VisualAttribute, "VISUAL ATTRIBUTE", K::VisualAttribute, prop::Name,
     topLevel(prop::VisualAttributes), rules(CatalogueType::VisualAttribute, Standard)},
    {Id::Window, "WINDOW", K::Window, prop::Name, topLevel(prop::Windows),
     rules(CatalogueType::Window, Standard)},
}};

// Also catches a row left out, although std::array accepts too few initializers. Without the Block
// row, DataSourceArgument would move to index 2, where Block is expected; without the last row,
// index 23 would hold a zeroed id, which is Alert and not Window.
constexpr bool inIdOrder() {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i].id != static_cast<Id>(i)) return false;
  return true;
}
static_assert(inIdOrder(), "kinds must be listed in the order of their ids");

// The form module has no row in kKinds but its properties are compared too, so its type code is
// asked for separately at the end.
constexpr bool everyKindHasACatalogueRun() {
  for (const auto& kind : kKinds)
    if (!hasCatalogueRun(kind.rules.typeCode)) return false;
  return hasCatalogueRun(CatalogueType::FormModule);
}
static_assert(everyKindHasACatalogueRun(),
              "every kind, and the form module, compares a run of the catalogue");

}  // namespace

// The span views a constant with static storage, so callers may keep it or references to its rows,
// and both forms' listing threads can read the same row at once.
std::span<const CollectionKind> collectionKinds() { return kKinds; }

// The index is not checked, so the id must be one of the enumerators; inIdOrder guarantees that
// the row found there is the right one.
const CollectionKind& collectionKind(CollectionKindId id) { return kKinds[static_cast<std::size_t>(id)]; }

}  // namespace torvane
