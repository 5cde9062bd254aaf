/*
 * Maps between XML elements and the object lists that hold them, from the rows of kObjectLists and
 * small tables of its own. Finding the place of an element goes through an index of the rows by
 * owner, while questions about a new object, a list code or a parent type scan the rows in full.
 * The tables are built when compiled and never change, so no call depends on an earlier one.
 */
#include "forms/store/xml/ElementPlaces.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "forms/ObjectLists.h"
#include "forms/store/xml/XmlNames.h"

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

// The rows of each owner kind, so that a look-up, made for every element of a module, reads only
// the few lists of its owner.
struct RowsByOwner {
  std::array<std::uint8_t, kObjectLists.size()> rows{};
  std::array<std::uint8_t, kObjectKindCount + 1> start{};  // an owner's rows are rows[start[k], start[k + 1])
};
// Row numbers and the running counts in start, which reach the number of rows, must both fit in a
// byte.
static_assert(kObjectLists.size() <= 255);
// A counting sort: each owner's rows are counted one place up, the counts are summed into starts,
// then the row numbers are dealt out. With 2 rows for owner 0 and 3 for owner 1, start begins 0,
// 2, 5 and owner 1 has rows[2] to rows[4].
constexpr RowsByOwner kRowsByOwner = [] {
  RowsByOwner byOwner;
  for (const auto& row : kObjectLists) ++byOwner.start[static_cast<std::size_t>(row.owner) + 1];
  for (std::size_t kind = 0; kind < kObjectKindCount; ++kind) byOwner.start[kind + 1] += byOwner.start[kind];
  // The copy holds the next free place of each owner, since start must keep its values. Each
  // owner's rows stay in table order.
  auto next = byOwner.start;
  for (std::size_t i = 0; i < kObjectLists.size(); ++i)
    byOwner.rows[next[static_cast<std::size_t>(kObjectLists[i].owner)]++] = static_cast<std::uint8_t>(i);
  return byOwner;
}();

// The element names that some list tells apart by their Type attribute, each once.
struct TypedElements {
  std::array<std::string_view, kObjectLists.size()> names{};
  std::size_t count = 0;
};
constexpr TypedElements kTypedElements = [] {
  TypedElements typed;
  for (const auto& row : kObjectLists) {
    if (row.type.empty()) continue;
    bool known = false;
    for (std::size_t i = 0; i < typed.count; ++i) known = known || typed.names[i] == row.element;
    if (!known) typed.names[typed.count++] = row.element;
  }
  return typed;
}();

}  // namespace

std::optional<ListPlace> listPlaceOf(ObjectKind owner, std::string_view element, std::string_view type) {
  const auto kind = static_cast<std::size_t>(owner);
  for (std::size_t at = kRowsByOwner.start[kind]; at < kRowsByOwner.start[kind + 1]; ++at) {
    const auto& row = kObjectLists[kRowsByOwner.rows[at]];
    // The first matching row wins; a row without a type takes the element whatever its Type says.
    if (sameName(row.element, element) && (row.type.empty() || row.type == type))
      return ListPlace{row.kind, row.listCode};
  }
  return std::nullopt;
}

bool needsType(std::string_view element) {
  // Only the first count names are filled, and the empty ones after them must not match.
  return std::find(kTypedElements.names.begin(), kTypedElements.names.begin() + kTypedElements.count,
                   element) != kTypedElements.names.begin() + kTypedElements.count;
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
    // A row that needs a type, or rows with different elements, leave the choice open, so no place
    // is given. Where rows repeat the element, the last one's list code is kept.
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
  // The first row of the kind decides, whichever owner it belongs to; a kind that no list holds
  // gives 0.
  for (const auto& row : kObjectLists)
    if (row.kind == kind) return row.listCode;
  return 0;
}

}  // namespace torvane::store
