#include "compare/ObjectCollection.h"

#include "forms/ListWalk.h"

namespace torvane {

ObjectCollection::ObjectCollection(const SideModule& side, ComparisonReport& report,
                                   const CollectionKind& kind)
    : ComparedObjects(side.api(), side.context(), kind.apiKind, kind.nameCode, kind.rules, report,
                      kind.header) {
  for (const auto& stage : kind.walk.view()) walk(stage, 0, ObjectKind::FormModule, side.module(), "");
}

void ObjectCollection::walk(const WalkStage& stage, std::size_t depth, ObjectKind ownerKind,
                            ObjectHandle owner, const std::string& ownerNames) {
  const auto owners = stage.owners.view();
  if (depth < owners.size()) {
    const OwnerLevel& level = owners[depth];
    for (ListWalk list(api(), context(), ownerKind, owner, level.listCode, level.kind); !list.done();
         list.advance()) {
      const char* name = objectName(api(), context(), level.kind, list.current());
      walk(stage, depth + 1, level.kind, list.current(), ownerNames + (name != nullptr ? name : "") + ".");
    }
    return;
  }
  for (const auto& list : stage.lists.view())
    for (ListWalk objects(api(), context(), ownerKind, owner, list.listCode, kind()); !objects.done();
         objects.advance())
      append(objects.current(), std::string(list.lead) + ownerNames);
}

}  // namespace torvane
