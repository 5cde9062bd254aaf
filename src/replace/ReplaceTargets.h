#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "find/FindSearches.h"
#include "forms/ObjectKind.h"
#include "replace/ReplaceRequest.h"

namespace torvane {

// One kind of replaced text: the flag that selects it, its name on the command line and its
// check box, and where it is.
struct ReplacedTextKind {
  bool ReplacedTexts::*flag;
  std::string_view option;  // --in
  std::string_view box;     // the Replace page's check box
};

inline constexpr std::size_t kReplacedTextKindCount = 8;

// The eight kinds, in the order the page and the help list them.
std::span<const ReplacedTextKind> replacedTextKinds();

// One text that Replace visits: the objects at the end of the path from the module, and the
// property; label names the object's kind and the text in the log.
struct ReplaceTarget {
  bool ReplacedTexts::*flag;
  ObjectKind moduleKind;  // FormModule or LibraryModule
  std::span<const ListStep> path;
  int property;
  std::string_view label;
};

// Every text that Replace visits, in the order it visits them; the Comments of Find's commented
// objects come last.
std::span<const ReplaceTarget> replaceTargets();

}  // namespace torvane
