#pragma once

#include <span>
#include <string_view>

#include "compare/ComparedObjects.h"
#include "compare/FixedList.h"
#include "forms/ObjectKind.h"

namespace torvane {

// The 24 kinds of a form comparison, in the order the comparison takes them.
enum class CollectionKindId {
  Alert,
  AttachedLibrary,
  Block,
  DataSourceArgument,
  DataSourceColumn,
  Relation,
  Item,
  Canvas,
  TabPage,
  Editor,
  Lov,
  LovColumnMap,
  Menu,
  MenuItem,
  ObjectGroup,
  ObjectGroupChild,
  FormParameter,
  ProgramUnit,
  PropertyClass,
  RecordGroup,
  RecordGroupColumn,
  Trigger,
  VisualAttribute,
  Window,
};

inline constexpr int kCollectionKindCount = static_cast<int>(CollectionKindId::Window) + 1;

// A level of owners: reached from the level above (from the module at the top) through
// the list code, walked on through the next-object code.
struct OwnerLevel {
  ObjectKind kind;
  int listCode;
};

// A list of the kind's objects under the innermost owner. An object's report name is the
// lead, each owner's name followed by ".", then the object's own name; the lead is upper-case
// ASCII.
struct OwnedList {
  int listCode;
  std::string_view lead;
};

// One pass over the module: every combination of owners, in their order, and under each
// the lists one after the other.
struct WalkStage {
  FixedList<OwnerLevel, 2> owners;
  FixedList<OwnedList, 5> lists;
};

using ObjectWalk = FixedList<WalkStage, 4>;

// Everything in which one kind of a form comparison differs from another.
struct CollectionKind {
  CollectionKindId id;
  std::string_view header;
  ObjectKind apiKind;
  int nameCode;  // the object's own name
  ObjectWalk walk;
  ComparisonRules rules;
};

// All kinds, in the comparison's order.
std::span<const CollectionKind> collectionKinds();
const CollectionKind& collectionKind(CollectionKindId id);

}  // namespace torvane
