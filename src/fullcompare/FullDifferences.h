#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// What a full comparison found, as plain data: the text, JSON and HTML reports render it.

// A property that differs; a side without a value (NULL) holds nullopt.
struct PropertyDifference {
  std::string property;     // as the property registry names it, else the attribute's name
  std::optional<int> code;  // the property code; none for an attribute that no code reads
  std::optional<std::string> formA;
  std::optional<std::string> formB;
};

enum class LineChange { Same, Deleted, Inserted, MovedAway, MovedHere };

// One line of a hunk; a line number is counted from 1 and absent on the side that lacks it.
struct DiffLine {
  LineChange change = LineChange::Same;
  std::optional<int> lineA;
  std::optional<int> lineB;
  std::string text;
};

// A run of changed lines with their context, in order.
struct TextHunk {
  int startA = 0;  // first line of the hunk in Form A's text, from 1
  int countA = 0;
  int startB = 0;
  int countB = 0;
  std::vector<DiffLine> lines;
};

// A PL/SQL text (trigger, program unit, query, where clause...) that differs.
struct TextDifference {
  std::string property;
  std::optional<int> code;  // as a property's
  std::vector<TextHunk> hunks;
};

enum class ObjectStatus { Changed, New, Deleted };

// A place among the siblings of one owner, counted from 1.
struct Move {
  int from = 0;
  int to = 0;
};

// An object that owns another: its kind as the reports head it, and its name.
struct OwnerName {
  std::string kind;
  std::string name;
};

struct ObjectDifference {
  std::string kind;               // as the reports head it (ElementKind::label)
  std::string subtype;            // for program units: "PACKAGE SPEC", "PACKAGE BODY", ...
  std::vector<OwnerName> owners;  // its owners, outermost first, the module left out
  std::string name;
  ObjectStatus status = ObjectStatus::Changed;
  std::optional<Move> move;  // reported as moved among its siblings
  std::vector<PropertyDifference> properties;
  std::vector<TextDifference> texts;
};

struct KindCount {
  std::string kind;
  int changed = 0;
  int added = 0;
  int deleted = 0;
  int moved = 0;
};

// The full comparison of two modules.
struct FullComparison {
  std::string pathA;
  std::string pathB;
  std::vector<ObjectDifference> objects;  // in report order
  std::vector<KindCount> counts;          // per kind, in report order
  std::vector<std::string> notes;         // what could not be compared, said once
};

// A name or a text of an object that holds characters that do not show (bidirectional
// controls, zero-width characters): the object, the property ("Name" for its name) and the
// characters' names ("U+202E"), each once.
struct InvisibleCharacterWarning {
  const ObjectDifference* object;
  std::string property;
  std::vector<std::string> characters;
};

// A module that did not load, and why, as the user was told.
struct ModuleError {
  std::string path;
  std::string reason;
};

// A file that a directory comparison leaves out, and why ("a backup", "an object library").
struct SkippedFile {
  std::string path;
  std::string reason;
};

// The full comparison of two directories: the pairs, then the modules of one side only and the
// files left out.
struct DirectoryComparison {
  std::vector<FullComparison> pairs;
  std::vector<std::string> onlyInA;
  std::vector<std::string> onlyInB;
  std::vector<SkippedFile> skipped;
  std::vector<ModuleError> errors;  // the pairs that were not compared
};

// Why two directories without a module between them are not compared.
inline constexpr std::string_view kNoModuleInEitherDirectory = "No module in either directory.";

}  // namespace torvane
