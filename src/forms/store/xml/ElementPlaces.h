#pragma once

#include <optional>
#include <string_view>

#include "forms/ObjectKind.h"

namespace torvane::store {

inline constexpr std::string_view kFormsNamespace = "http://xmlns.oracle.com/Forms";
inline constexpr std::string_view kRootElement = "Module";

// Where a child element sits as an object: its kind and the owner's list that holds it.
struct ListPlace {
  ObjectKind kind;
  int listCode;
};

// The place of a child element under an owner of that kind; none when the element is no
// object there. `type` is the element's Type attribute (data source arguments and columns).
std::optional<ListPlace> listPlaceOf(ObjectKind owner, std::string_view element, std::string_view type);

// Whether such elements are placed by their Type attribute (data source arguments, columns).
bool needsType(std::string_view element);

// Whether objects of that kind own a list with that code.
bool ownsList(ObjectKind owner, int listCode);

// The element and list code of a new object of that kind under such an owner; none when
// the owner has no such list or the kind needs more than its name to be placed.
struct NewObjectPlace {
  std::string_view element;
  int listCode;
};
std::optional<NewObjectPlace> newObjectPlace(ObjectKind owner, ObjectKind kind);

// The element of a module object of that kind (FormModule or LibraryModule).
std::optional<std::string_view> moduleElementOf(ObjectKind moduleKind);

// The rank of an element among its siblings in the order the exports write them; -1 when
// the element has no fixed place.
int siblingRank(std::string_view element);

// The object type number recorded as ParentType when an object of that kind is subclassed.
int parentTypeOf(ObjectKind kind);

}  // namespace torvane::store
