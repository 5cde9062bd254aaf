#include "compare/ObjectCollection.h"

#include <array>
#include <utility>

#include "compare/FormCompareSide.h"
#include "forms/ListWalk.h"

namespace torvane {

namespace {

template <typename Collection>
std::unique_ptr<ObjectCollection> build(FormCompareSide& side) {
  return std::make_unique<Collection>(side);
}

using Builder = std::unique_ptr<ObjectCollection> (*)(FormCompareSide&);

// The builder of each kind's class, in the order of the kinds' ids.
template <std::size_t... I>
constexpr std::array<Builder, sizeof...(I)> buildersOf(std::index_sequence<I...>) {
  return {&build<KindCollection<static_cast<CollectionKindId>(I)>>...};
}

constexpr auto kBuilders = buildersOf(std::make_index_sequence<kCollectionKindCount>());

}  // namespace

ObjectCollection::ObjectCollection(FormCompareSide& side, const CollectionKind& kind)
    : ComparedObjects(side.api(), side.context(), kind.apiKind, kind.nameCode, kind.rules, side.report(),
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

std::unique_ptr<ObjectCollection> makeCollection(FormCompareSide& side, std::string_view selectionKey) {
  const CollectionKind* kind = findCollectionKind(selectionKey);
  if (kind == nullptr) return nullptr;
  return kBuilders[static_cast<std::size_t>(kind->id)](side);
}

}  // namespace torvane
