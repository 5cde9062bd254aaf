#pragma once

#include <string>

#include "compare/CollectionKinds.h"
#include "compare/ComparedObjects.h"
#include "compare/SideModule.h"

namespace torvane {

// The objects of one kind in one form, read once when the collection is built.
class ObjectCollection : public ComparedObjects {
 public:
  ObjectCollection(const SideModule& side, ComparisonReport& report, const CollectionKind& kind);

 private:
  void walk(const WalkStage& stage, std::size_t depth, ObjectKind ownerKind, ObjectHandle owner,
            std::string& ownerNames, std::string& upperOwnerNames);
};

}  // namespace torvane
