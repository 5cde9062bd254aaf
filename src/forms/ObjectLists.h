#pragma once

#include <array>
#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/PropertyCodes.h"

namespace torvane {

// One list of an owner kind: the child elements it holds, under the element names and Type
// attributes the module files give them. An empty type accepts any Type.
struct ObjectListRow {
  // A kind that owns nothing here, such as Window or TabPage, simply has no row, so a search by
  // owner must accept finding none.
  ObjectKind owner;
  // Spelled as in the file, which can differ from the kind's own name: "LOV" for Lov,
  // "ModuleParameter" for FormParameter and "LOVColumnMapping" for LovColumnMap.
  std::string_view element;
  // Tells lists apart that share an element name: a Block's DataSourceArgument of Type "Query"
  // belongs to list 381, one of Type "Update" to list 500.
  std::string_view type;
  // The kind of the children, not of the owner: their own properties, Next included, are read
  // under it.
  ObjectKind kind;
  // Identifies a list only together with the owner, since Triggers (490) serves four owner kinds.
  // Within Item, the RadioButton and ListItemElement rows both carry 387, so code that walks every
  // row's list would visit those sub-objects twice unless it skips the repeated code.
  int listCode;
};

// Every owner's lists, each owner's in the order the module files write them. An item's
// sub-objects are one list under two elements: radio buttons in a radio group, list elements
// elsewhere.
inline constexpr auto kObjectLists = std::to_array<ObjectListRow>({
    {ObjectKind::FormModule, "Alert", "", ObjectKind::Alert, prop::Alerts},
    {ObjectKind::FormModule, "AttachedLibrary", "", ObjectKind::AttachedLibrary, prop::AttachedLibraries},
    {ObjectKind::FormModule, "Block", "", ObjectKind::Block, prop::Blocks},
    {ObjectKind::FormModule, "Canvas", "", ObjectKind::Canvas, prop::Canvases},
    {ObjectKind::FormModule, "Editor", "", ObjectKind::Editor, prop::Editors},
    {ObjectKind::FormModule, "LOV", "", ObjectKind::Lov, prop::Lovs},
    {ObjectKind::FormModule, "ModuleParameter", "", ObjectKind::FormParameter, prop::FormParameters},
    {ObjectKind::FormModule, "Menu", "", ObjectKind::Menu, prop::Menus},
    {ObjectKind::FormModule, "ProgramUnit", "", ObjectKind::ProgramUnit, prop::ProgramUnits},
    {ObjectKind::FormModule, "PropertyClass", "", ObjectKind::PropertyClass, prop::PropertyClasses},
    {ObjectKind::FormModule, "RecordGroup", "", ObjectKind::RecordGroup, prop::RecordGroups},
    {ObjectKind::FormModule, "Trigger", "", ObjectKind::Trigger, prop::Triggers},
    {ObjectKind::FormModule, "VisualAttribute", "", ObjectKind::VisualAttribute, prop::VisualAttributes},
    {ObjectKind::FormModule, "Window", "", ObjectKind::Window, prop::Windows},
    {ObjectKind::FormModule, "ObjectGroup", "", ObjectKind::ObjectGroup, prop::ObjectGroups},
    {ObjectKind::Block, "Item", "", ObjectKind::Item, prop::Items},
    {ObjectKind::Block, "DataSourceArgument", "Delete", ObjectKind::DataSourceArgument,
     prop::DeleteArguments},
    {ObjectKind::Block, "DataSourceArgument", "Insert", ObjectKind::DataSourceArgument,
     prop::InsertArguments},
    {ObjectKind::Block, "DataSourceArgument", "Lock", ObjectKind::DataSourceArgument, prop::LockArguments},
    {ObjectKind::Block, "DataSourceArgument", "Query", ObjectKind::DataSourceArgument, prop::QueryArguments},
    {ObjectKind::Block, "DataSourceArgument", "Update", ObjectKind::DataSourceArgument,
     prop::UpdateArguments},
    {ObjectKind::Block, "DataSourceColumn", "Delete", ObjectKind::DataSourceColumn, prop::DeleteColumns},
    {ObjectKind::Block, "DataSourceColumn", "Insert", ObjectKind::DataSourceColumn, prop::InsertColumns},
    {ObjectKind::Block, "DataSourceColumn", "Lock", ObjectKind::DataSourceColumn, prop::LockColumns},
    {ObjectKind::Block, "DataSourceColumn", "Query", ObjectKind::DataSourceColumn, prop::QueryColumns},
    {ObjectKind::Block, "DataSourceColumn", "Update", ObjectKind::DataSourceColumn, prop::UpdateColumns},
    {ObjectKind::Block, "Relation", "", ObjectKind::Relation, prop::Relations},
    {ObjectKind::Block, "Trigger", "", ObjectKind::Trigger, prop::Triggers},
    {ObjectKind::Item, "RadioButton", "", ObjectKind::ItemSubObject, prop::ItemSubObjects},
    {ObjectKind::Item, "ListItemElement", "", ObjectKind::ItemSubObject, prop::ItemSubObjects},
    {ObjectKind::Item, "Trigger", "", ObjectKind::Trigger, prop::Triggers},
    {ObjectKind::Canvas, "TabPage", "", ObjectKind::TabPage, prop::TabPages},
    {ObjectKind::Lov, "LOVColumnMapping", "", ObjectKind::LovColumnMap, prop::LovColumnMaps},
    {ObjectKind::Menu, "MenuItem", "", ObjectKind::MenuItem, prop::MenuItems},
    {ObjectKind::PropertyClass, "Trigger", "", ObjectKind::Trigger, prop::Triggers},
    {ObjectKind::RecordGroup, "RecordGroupColumn", "", ObjectKind::RecordGroupColumn,
     prop::RecordGroupColumns},
    {ObjectKind::ObjectGroup, "ObjectGroupChild", "", ObjectKind::ObjectGroupChild,
     prop::ObjectGroupChildren},
    {ObjectKind::LibraryModule, "ProgramUnit", "", ObjectKind::LibraryProgramUnit, prop::LibraryProgramUnits},
});

// The code of the one list of objects of that kind on the owner. Evaluated where a constant is
// wanted, an owner without such a list, or with two of them, does not compile.
constexpr int listCodeOf(ObjectKind owner, ObjectKind kind) {
  int code = 0;
  for (const auto& row : kObjectLists) {
    if (row.owner != owner || row.kind != kind) continue;
    if (code != 0 && code != row.listCode) throw "the owner holds two lists of that kind";
    code = row.listCode;
  }
  if (code == 0) throw "the owner holds no list of that kind";
  return code;
}

}  // namespace torvane
