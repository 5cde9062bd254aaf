#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "forms/ModuleElementView.h"
#include "fullcompare/ElementKinds.h"
#include "fullcompare/ElementValues.h"

namespace torvane::full {

// An element among its siblings: who it is and where it stands. Its name is read again only for
// the few that a report names, so that the many that match alike hold no copy of it.
struct Sibling {
  const InspectedElement* element = nullptr;
  const InspectedElement* parent = nullptr;  // null for the module element
  const ElementKind* kind = nullptr;         // its label filled in also for a kind that is not listed
  // Subtype and name upper-cased: with the label, what matches across the sides; empty when
  // the sibling pairs in place and its key was not read.
  std::string key;
  std::uint32_t subtypeSize = 0;
  std::uint32_t unnamed =
      0;  // with its key read: its place among its kind's siblings without a name, from 1; 0 when named
  int position = 0;  // among the siblings of its kind, from 1

  std::string_view label() const { return kind->label; }
  bool keyed() const { return !key.empty(); }
};

// Reads the siblings of one module's elements, their names and keys through the module's Forms
// API, as the comparison comes to them.
class SiblingReader {
 public:
  explicit SiblingReader(ModuleSide side) : side_(side) {}
  SiblingReader(const SiblingReader&) = delete;
  SiblingReader& operator=(const SiblingReader&) = delete;

  // The module element itself, the first of its kind.
  Sibling rootOf(const InspectedElement& root);
  // The children of an element, in file order, with their keys but for the first `unkeyed`:
  // children that pair in place, most of which no report names.
  std::vector<Sibling> childrenOf(const InspectedElement& parent, std::size_t unkeyed = 0);
  // The name a report gives the sibling: its name, or "#" and its place among the unnamed.
  std::string nameOf(const Sibling& sibling) const;
  // Its subtype, upper-cased.
  std::string subtypeOf(const Sibling& sibling) const;
  // The kind of an element of that name.
  const ElementKind& kindOf(std::string_view element) { return knownKindOf(element).kind; }

 private:
  // A kind met, with the properties last looked up for its name and key attributes.
  struct KnownKind {
    ElementKind kind;
    const InspectedElement* lookedUpFor = nullptr;  // an element of the same object kind, or none
    const PropertyInfo* nameProperty = nullptr;
    const PropertyInfo* keyProperty = nullptr;
  };

  KnownKind& knownKindOf(std::string_view element);
  Sibling sibling(const InspectedElement& element, KnownKind& known) const;
  // The attribute's text as the comparison reads it, its property looked up.
  std::string textOf(const InspectedElement& element, std::string_view attribute) const;
  // How many of the parent's first `count` children are elements of that name without a name.
  std::uint32_t unnamedBefore(const InspectedElement& parent, std::size_t count, std::string_view element,
                              const ElementKind& kind) const;
  std::string textOf(const InspectedElement& element, std::string_view attribute,
                     const PropertyInfo* property) const;

  ModuleSide side_;
  // Every kind met, each once; deques, so that the siblings' pointers stay put as they grow.
  std::deque<KnownKind> kinds_;
  std::deque<std::string> labels_;  // of the kinds that are not listed
  KnownKind* lastKind_ = nullptr;   // the kind of the element asked for last
};

}  // namespace torvane::full
