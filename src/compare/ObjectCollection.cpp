/*
 * Fills a collection with one form's objects of one kind while it is being constructed. Each stage
 * of the kind's walk descends from the form module through the stage's owner levels, one recursion
 * per level, and at the bottom appends the objects of the stage's lists. Two name buffers, shared
 * by the whole descent, hold the dotted path of the current owners, as read and upper-cased.
 */
#include "compare/ObjectCollection.h"

#include <cstdint>
#include <optional>

#include "forms/ListWalk.h"
#include "ui/UpperCase.h"

namespace torvane {

ObjectCollection::ObjectCollection(const SideModule& side, ComparisonReport& report,
                                   const CollectionKind& kind)
    : ComparedObjects(side.api(), side.context(), kind.apiKind, kind.nameCode, kind.rules, report,
                      kind.header) {
  std::string ownerNames;
  std::string upperOwnerNames;
  for (const auto& stage : kind.walk.view())
    walk(stage, 0, ObjectKind::FormModule, side.module(), ownerNames, upperOwnerNames);
}

// The depth counts the owner levels already entered, so a stage without owners reads its lists
// from the form module itself. Below owners X and Y the path is "X.Y.".
void ObjectCollection::walk(const WalkStage& stage, std::size_t depth, ObjectKind ownerKind,
                            ObjectHandle owner, std::string& ownerNames, std::string& upperOwnerNames) {
  const auto owners = stage.owners.view();
  if (depth < owners.size()) {
    const OwnerLevel& level = owners[depth];
    for (ListWalk list(api(), context(), ownerKind, owner, level.listCode, level.kind); !list.done();
         list.advance()) {
      const char* name = objectName(api(), context(), level.kind, list.current());
      // The owner's name goes on the names of its owners for the walk below it, then comes off.
      const std::size_t namesSize = ownerNames.size();
      const std::size_t upperSize = upperOwnerNames.size();
      ownerNames += name != nullptr ? name : "";
      ownerNames += '.';
      // Only the part just added is upper-cased, as the second buffer already holds the owners
      // above.
      appendUpperCased(upperOwnerNames, std::string_view(ownerNames).substr(namesSize));
      walk(stage, depth + 1, level.kind, list.current(), ownerNames, upperOwnerNames);
      ownerNames.resize(namesSize);
      upperOwnerNames.resize(upperSize);
    }
    return;
  }
  for (const auto& list : stage.lists.view()) {
    std::optional<std::uint32_t> prefix;  // added with the list's first object: most lists are empty
    for (ListWalk objects(api(), context(), ownerKind, owner, list.listCode, kind()); !objects.done();
         objects.advance()) {
      if (!prefix) prefix = addPrefix(list.lead, ownerNames, upperOwnerNames);
      append(objects.current(), *prefix);
    }
  }
}

}  // namespace torvane
