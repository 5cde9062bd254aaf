/*
 * Maps the elements of an export to the object lists that hold them, and back, from constant
 * tables searched row by row. Reading goes from an owner, an element name and a Type to a kind and
 * list code; creating goes from an owner and a kind to the element to write. The sibling order and
 * parent types answer where an element goes among its siblings and which ParentType its kind
 * records. Nothing here keeps state, and a look-up without a match has its own result: none,
 * false, -1 or 0.
 */
#include "forms/store/ElementKinds.h"

#include <array>

#include "forms/PropertyCodes.h"

namespace torvane::store {

namespace {

// One list of an owner kind: the child elements it holds. An empty type accepts any Type.
struct ListRow {
  ObjectKind owner;
  std::string_view element;
  std::string_view type;
  ObjectKind kind;
  // Not unique within an owner: RadioButton and ListItemElement of an Item share
  // prop::ItemSubObjects.
  int listCode;
};

using K = ObjectKind;

// The array size is written out, so it must grow with each row added: too small a size does not
// compile, and too large a one leaves blank rows at the end. Row order matters to parentTypeOf,
// which takes the first row of a kind.
constexpr std::array<ListRow, 38> kLists = {{
    {K::FormModule, "Alert", "", K::Alert, prop::Alerts},
    {K::FormModule, "AttachedLibrary", "", K::AttachedLibrary, prop::AttachedLibraries},
    {K::FormModule, "Block", "", K::Block, prop::Blocks},
    {K::FormModule, "Canvas", "", K::Canvas, prop::Canvases},
    {K::FormModule, "Editor", "", K::Editor, prop::Editors},
    {K::FormModule, "ModuleParameter", "", K::FormParameter, prop::FormParameters},
    {K::FormModule, "LOV", "", K::Lov, prop::Lovs},
    {K::FormModule, "Menu", "", K::Menu, prop::Menus},
    {K::FormModule, "ObjectGroup", "", K::ObjectGroup, prop::ObjectGroups},
    {K::FormModule, "ProgramUnit", "", K::ProgramUnit, prop::ProgramUnits},
    {K::FormModule, "PropertyClass", "", K::PropertyClass, prop::PropertyClasses},
    {K::FormModule, "RecordGroup", "", K::RecordGroup, prop::RecordGroups},
    {K::FormModule, "VisualAttribute", "", K::VisualAttribute, prop::VisualAttributes},
    {K::FormModule, "Window", "", K::Window, prop::Windows},
    {K::FormModule, "Trigger", "", K::Trigger, prop::Triggers},
    {K::Block, "Item", "", K::Item, prop::Items},
    {K::Block, "Relation", "", K::Relation, prop::Relations},
    {K::Block, "Trigger", "", K::Trigger, prop::Triggers},
    {K::Block, "DataSourceArgument", "Delete", K::DataSourceArgument, prop::DeleteArguments},
    {K::Block, "DataSourceArgument", "Insert", K::DataSourceArgument, prop::InsertArguments},
    {K::Block, "DataSourceArgument", "Lock", K::DataSourceArgument, prop::LockArguments},
    {K::Block, "DataSourceArgument", "Query", K::DataSourceArgument, prop::QueryArguments},
    {K::Block, "DataSourceArgument", "Update", K::DataSourceArgument, prop::UpdateArguments},
    {K::Block, "DataSourceColumn", "Delete", K::DataSourceColumn, prop::DeleteColumns},
    {K::Block, "DataSourceColumn", "Insert", K::DataSourceColumn, prop::InsertColumns},
    {K::Block, "DataSourceColumn", "Lock", K::DataSourceColumn, prop::LockColumns},
    {K::Block, "DataSourceColumn", "Query", K::DataSourceColumn, prop::QueryColumns},
    {K::Block, "DataSourceColumn", "Update", K::DataSourceColumn, prop::UpdateColumns},
    {K::Item, "Trigger", "", K::Trigger, prop::Triggers},
    {K::Item, "RadioButton", "", K::ItemSubObject, prop::ItemSubObjects},
    {K::Item, "ListItemElement", "", K::ItemSubObject, prop::ItemSubObjects},
    {K::PropertyClass, "Trigger", "", K::Trigger, prop::Triggers},
    {K::Canvas, "TabPage", "", K::TabPage, prop::TabPages},
    {K::Lov, "LOVColumnMapping", "", K::LovColumnMap, prop::LovColumnMaps},
    {K::RecordGroup, "RecordGroupColumn", "", K::RecordGroupColumn, prop::RecordGroupColumns},
    {K::ObjectGroup, "ObjectGroupChild", "", K::ObjectGroupChild, prop::ObjectGroupChildren},
    {K::Menu, "MenuItem", "", K::MenuItem, prop::MenuItems},
    {K::LibraryModule, "ProgramUnit", "", K::LibraryProgramUnit, prop::LibraryProgramUnits},
}};

// The order in which the exports write the children of one element.
constexpr std::array<std::string_view, 28> kSiblingOrder = {
    "Coordinate",
    "Alert",
    "AttachedLibrary",
    "Block",
    "Item",
    "RadioButton",
    "ListItemElement",
    "DataSourceArgument",
    "DataSourceColumn",
    "Relation",
    "Canvas",
    "Graphics",
    "TabPage",
    "Editor",
    "LOV",
    "LOVColumnMapping",
    "ModuleParameter",
    "Menu",
    "MenuItem",
    "ProgramUnit",
    "PropertyClass",
    "RecordGroup",
    "RecordGroupColumn",
    "Trigger",
    "VisualAttribute",
    "Window",
    "ObjectGroup",
    "ObjectGroupChild",
};

// ParentType as the exports record it (15 item, 23 object group, 39 visual attribute);
// other kinds record their list code.
struct ParentTypeRow {
  ObjectKind kind;
  int parentType;
};
// These kinds also have rows in kLists, whose codes parentTypeOf would give without the entries
// here.
constexpr std::array<ParentTypeRow, 3> kParentTypes = {{
    {K::Item, 15},
    {K::ObjectGroup, 23},
    {K::VisualAttribute, 39},
}};

}  // namespace

// The first matching row wins. For a Block, DataSourceColumn with Type Query gives
// prop::QueryColumns, while the same element with an empty or unknown Type gives none. A Trigger
// matches whatever its Type, because its rows leave the type empty.
std::optional<ListPlace> listPlaceOf(ObjectKind owner, std::string_view element, std::string_view type) {
  for (const auto& row : kLists)
    if (row.owner == owner && row.element == element && (row.type.empty() || row.type == type))
      return ListPlace{row.kind, row.listCode};
  return std::nullopt;
}

// Looks at the element name under every owner, so an element must not be typed under one owner and
// untyped under another, or this answer would be wrong for one of them.
bool needsType(std::string_view element) {
  for (const auto& row : kLists)
    if (row.element == element && !row.type.empty()) return true;
  return false;
}

bool ownsList(ObjectKind owner, int listCode) {
  for (const auto& row : kLists)
    if (row.owner == owner && row.listCode == listCode) return true;
  return false;
}

// Gives a place only when the kind alone settles it. A Block and an Item give the element Item
// with prop::Items. An Item and an ItemSubObject give none, since RadioButton and ListItemElement
// both fit.
std::optional<NewObjectPlace> newObjectPlace(ObjectKind owner, ObjectKind kind) {
  std::optional<NewObjectPlace> place;
  for (const auto& row : kLists) {
    if (row.owner != owner || row.kind != kind) continue;
    // A typed row is refused at once, as the kind cannot say which Type is meant: a
    // DataSourceArgument could go to any of five lists. Going on after the first match is what
    // reveals a second element name.
    if (!row.type.empty() || (place && place->element != row.element)) return std::nullopt;
    place = NewObjectPlace{row.element, row.listCode};
  }
  return place;
}

std::optional<std::string_view> moduleElementOf(ObjectKind moduleKind) {
  if (moduleKind == K::FormModule) return "FormModule";
  if (moduleKind == K::LibraryModule) return "LibraryModule";
  return std::nullopt;
}

// The rank is the position in kSiblingOrder: Coordinate is 0, Alert 1, Block 3. An unknown element
// gives -1, which sorts before every known one unless the caller tests for it.
int siblingRank(std::string_view element) {
  for (std::size_t i = 0; i < kSiblingOrder.size(); ++i)
    if (kSiblingOrder[i] == element) return static_cast<int>(i);
  return -1;
}

// An Item gives 15 from the exceptions, before its list code is looked at; a Window, which is no
// exception, gives prop::Windows.
int parentTypeOf(ObjectKind kind) {
  for (const auto& row : kParentTypes)
    if (row.kind == kind) return row.parentType;
  for (const auto& row : kLists)
    if (row.kind == kind) return row.listCode;
  // Reached by kinds that no list holds, such as FormModule.
  return 0;
}

}  // namespace torvane::store
