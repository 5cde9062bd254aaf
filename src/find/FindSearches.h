#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "find/FindCriteria.h"
#include "find/ListStep.h"
#include "forms/ObjectKind.h"

namespace torvane {

// Objects whose Comments property Find searches, on the walk of the kind that visits them, and
// Replace changes: the objects at the end of the path from the module, each named by the names
// along the path joined by points.
struct CommentedObject {
  std::string_view label;  // "BLOCK COMMENT": Find's entry and Replace's text name it so
  ObjectKind moduleKind;   // FormModule or LibraryModule
  std::span<const ListStep> path;
};

// Every kind of commented object, in the order Find visits them with every kind ticked.
std::span<const CommentedObject* const> commentedObjects();

// Where a tested text goes in its entry.
enum class TextPlace {
  Name,     // the visited object's own name, already among the names of the entry
  InEntry,  // after the names, in the entry line
  Below,    // after the entry line, verbatim as "%s\n\n"
};

// A text tested on each visited object, or on each object of one of its lists.
struct TextProbe {
  int property;
  std::string_view entry;  // filled with the names along the walk, then the text if InEntry
  TextPlace place = TextPlace::InEntry;
  ListStep subList{};                                // a listCode of 0: the text is the visited object's own
  const CommentedObject* subListComments = nullptr;  // the sub-list's objects', when commented
};

// Visits the objects at the end of the path and tests each probe on every one.
struct TextSearch {
  std::span<const ListStep> path;
  std::span<const TextProbe> probes;
  const CommentedObject* comments;  // the visited objects', after their probes
};

// Visits program units or triggers at the end of the path, testing the name and then the
// PL/SQL text; a unit is written once however many texts match.
struct PlsqlSearch {
  std::span<const ListStep> path;
  int textProperty;
  std::string_view entry;  // the names along the walk, then the two marks when hasMarks
  bool hasMarks;
  const CommentedObject* comments;  // the units' or triggers', after their entry and code
};

// One of the form searches, run when one of its flags is on.
struct FormSearch {
  bool FindCriteria::*flag;
  bool FindCriteria::*textFlag;  // the PL/SQL searches' "... Text" flag; null for the others
  std::variant<TextSearch, std::span<const PlsqlSearch>> search;
};

// The twelve searches of a form, in the order they run.
std::span<const FormSearch> formSearches();

// The program-unit search of a library, under the program-unit flags.
const PlsqlSearch& librarySearch();

}  // namespace torvane
