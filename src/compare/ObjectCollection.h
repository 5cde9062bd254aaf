#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "compare/CollectionKinds.h"
#include "compare/ComparedObjects.h"

namespace torvane {

class FormCompareSide;

// The objects of one kind in one form, read once when the collection is built.
class ObjectCollection : public ComparedObjects {
 public:
  ObjectCollection(FormCompareSide& side, const CollectionKind& kind);

 private:
  void walk(const WalkStage& stage, std::size_t depth, ObjectKind ownerKind, ObjectHandle owner,
            const std::string& ownerNames);
};

// The collection class of each kind: the kind's row of the table is all that differs.
template <CollectionKindId Id>
class KindCollection final : public ObjectCollection {
 public:
  explicit KindCollection(FormCompareSide& side) : ObjectCollection(side, collectionKind(Id)) {}
};

using AlertCollection = KindCollection<CollectionKindId::Alert>;
using AttachedLibraryCollection = KindCollection<CollectionKindId::AttachedLibrary>;
using BlockCollection = KindCollection<CollectionKindId::Block>;
using DataSourceArgumentCollection = KindCollection<CollectionKindId::DataSourceArgument>;
using DataSourceColumnCollection = KindCollection<CollectionKindId::DataSourceColumn>;
using RelationCollection = KindCollection<CollectionKindId::Relation>;
using ItemCollection = KindCollection<CollectionKindId::Item>;
using CanvasCollection = KindCollection<CollectionKindId::Canvas>;
using TabPageCollection = KindCollection<CollectionKindId::TabPage>;
using EditorCollection = KindCollection<CollectionKindId::Editor>;
using LovCollection = KindCollection<CollectionKindId::Lov>;
using LovColumnMapCollection = KindCollection<CollectionKindId::LovColumnMap>;
using MenuCollection = KindCollection<CollectionKindId::Menu>;
using MenuItemCollection = KindCollection<CollectionKindId::MenuItem>;
using ObjectGroupCollection = KindCollection<CollectionKindId::ObjectGroup>;
using ObjectGroupChildCollection = KindCollection<CollectionKindId::ObjectGroupChild>;
using FormParameterCollection = KindCollection<CollectionKindId::FormParameter>;
using ProgramUnitCollection = KindCollection<CollectionKindId::ProgramUnit>;
using PropertyClassCollection = KindCollection<CollectionKindId::PropertyClass>;
using RecordGroupCollection = KindCollection<CollectionKindId::RecordGroup>;
using RecordGroupColumnCollection = KindCollection<CollectionKindId::RecordGroupColumn>;
using TriggerCollection = KindCollection<CollectionKindId::Trigger>;
using VisualAttributeCollection = KindCollection<CollectionKindId::VisualAttribute>;
using WindowCollection = KindCollection<CollectionKindId::Window>;

// A new collection of the kind with that exact selection key on the side; null for any other key.
std::unique_ptr<ObjectCollection> makeCollection(FormCompareSide& side, std::string_view selectionKey);

}  // namespace torvane
