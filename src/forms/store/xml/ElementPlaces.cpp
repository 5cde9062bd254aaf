#include "forms/store/xml/ElementPlaces.h"

#include <array>

#include "forms/ObjectLists.h"

namespace torvane::store {

namespace {

using K = ObjectKind;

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
constexpr std::array<ParentTypeRow, 3> kParentTypes = {{
    {K::Item, 15},
    {K::ObjectGroup, 23},
    {K::VisualAttribute, 39},
}};

}  // namespace

std::optional<ListPlace> listPlaceOf(ObjectKind owner, std::string_view element, std::string_view type) {
  for (const auto& row : kObjectLists)
    if (row.owner == owner && row.element == element && (row.type.empty() || row.type == type))
      return ListPlace{row.kind, row.listCode};
  return std::nullopt;
}

bool needsType(std::string_view element) {
  for (const auto& row : kObjectLists)
    if (row.element == element && !row.type.empty()) return true;
  return false;
}

bool ownsList(ObjectKind owner, int listCode) {
  for (const auto& row : kObjectLists)
    if (row.owner == owner && row.listCode == listCode) return true;
  return false;
}

std::optional<NewObjectPlace> newObjectPlace(ObjectKind owner, ObjectKind kind) {
  std::optional<NewObjectPlace> place;
  for (const auto& row : kObjectLists) {
    if (row.owner != owner || row.kind != kind) continue;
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

int siblingRank(std::string_view element) {
  for (std::size_t i = 0; i < kSiblingOrder.size(); ++i)
    if (kSiblingOrder[i] == element) return static_cast<int>(i);
  return -1;
}

int parentTypeOf(ObjectKind kind) {
  for (const auto& row : kParentTypes)
    if (row.kind == kind) return row.parentType;
  for (const auto& row : kObjectLists)
    if (row.kind == kind) return row.listCode;
  return 0;
}

}  // namespace torvane::store
