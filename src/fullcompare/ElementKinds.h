#pragma once

#include <string>
#include <string_view>

namespace torvane::full {

// How the full comparison sees one element of a module file.
struct ElementKind {
  std::string_view element;
  std::string_view label;          // the kind as reports name it
  std::string_view nameAttribute;  // empty: the element has no name and is matched by its place
  std::string_view keyAttribute;   // part of its identity besides the name (shown as its subtype)
  bool ordered = false;            // its place among its siblings is navigation order
};

// The kind of an element; elements of no listed kind are named after their element.
ElementKind elementKind(std::string_view element);

// The label of an element of no listed kind: "CompoundText" reads "COMPOUND TEXT".
std::string labelOf(std::string_view element);

// Attributes that record the Builder's own state, not the module's.
bool isBookkeeping(std::string_view attribute);

// Attributes of positions, sizes, font sizes and scaling (--ignore coordinates).
bool isCoordinate(std::string_view attribute);

// Attributes that hold PL/SQL or SQL, compared line by line.
bool isCodeText(std::string_view attribute);

}  // namespace torvane::full
