#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/ObjectLists.h"

namespace torvane {

// The thirteen object types that Destroy and Copy/Reference work on, in the lists' sorted order.
enum class ObjectType {
  Alert,
  Block,
  Canvas,
  Editor,
  Library,
  ListOfValues,
  ObjectGroup,
  ProgramUnit,
  PropertyClass,
  RecordGroup,
  Trigger,
  VisualAttribute,
  Window,
};

inline constexpr std::size_t kObjectTypeCount = static_cast<std::size_t>(ObjectType::Window) + 1;

// How a Copy entry puts the name after its label.
enum class CopyNameJoin {
  Arrow,  // "COPY BLOCK ===> EMP"
  Blank,  // "COPY PROGRAM UNIT EMP"
};

// How a Destroy entry ends.
enum class DestroyEntryEnd {
  BlankLine,
  LineBreak,
};

// Everything that tells one type from another: its word, the objects it names, and how the
// log entries of Destroy and Copy/Reference name it.
struct ObjectTypeRow {
  ObjectType type;
  std::string_view word;  // as the "Type:" lists show it and the command line takes it
  ObjectKind kind;
  CopyNameJoin copyJoin = CopyNameJoin::Arrow;
  std::string_view entryName = {};    // the entries' name of the type, when it is not the word
  std::string_view destroyName = {};  // Destroy's, when it is not the other entries'
  DestroyEntryEnd destroyEnd = DestroyEntryEnd::BlankLine;
  int listCode = listCodeOf(ObjectKind::FormModule, kind);  // the form's list of such objects

  // Names the type in the Overwrite, Copy and Reference entries.
  constexpr std::string_view entryLabel() const { return entryName.empty() ? word : entryName; }
  // Names the type in the Destroy entry.
  constexpr std::string_view destroyLabel() const { return destroyName.empty() ? entryLabel() : destroyName; }
};

inline constexpr std::array<ObjectTypeRow, kObjectTypeCount> kObjectTypes = {{
    {.type = ObjectType::Alert, .word = "ALERT", .kind = ObjectKind::Alert},
    {.type = ObjectType::Block, .word = "BLOCK", .kind = ObjectKind::Block},
    {.type = ObjectType::Canvas, .word = "CANVAS", .kind = ObjectKind::Canvas},
    {.type = ObjectType::Editor, .word = "EDITOR", .kind = ObjectKind::Editor},
    {.type = ObjectType::Library,
     .word = "LIBRARY",
     .kind = ObjectKind::AttachedLibrary,
     .copyJoin = CopyNameJoin::Blank,
     .entryName = "ATTACHED LIBRARY"},
    {.type = ObjectType::ListOfValues,
     .word = "LIST OF VALUES",
     .kind = ObjectKind::Lov,
     .destroyName = "LOV"},
    {.type = ObjectType::ObjectGroup,
     .word = "OBJECT GROUP",
     .kind = ObjectKind::ObjectGroup,
     .copyJoin = CopyNameJoin::Blank},
    {.type = ObjectType::ProgramUnit,
     .word = "PROGRAM UNIT",
     .kind = ObjectKind::ProgramUnit,
     .copyJoin = CopyNameJoin::Blank},
    {.type = ObjectType::PropertyClass,
     .word = "PROPERTY CLASS",
     .kind = ObjectKind::PropertyClass,
     .copyJoin = CopyNameJoin::Blank},
    {.type = ObjectType::RecordGroup,
     .word = "RECORD GROUP",
     .kind = ObjectKind::RecordGroup,
     .copyJoin = CopyNameJoin::Blank},
    {.type = ObjectType::Trigger,
     .word = "TRIGGER",
     .kind = ObjectKind::Trigger,
     .destroyEnd = DestroyEntryEnd::LineBreak},
    {.type = ObjectType::VisualAttribute, .word = "VISUAL ATTRIBUTE", .kind = ObjectKind::VisualAttribute},
    {.type = ObjectType::Window, .word = "WINDOW", .kind = ObjectKind::Window},
}};

namespace object_type_checks {

constexpr bool rowsInTypeOrder() {
  for (std::size_t i = 0; i < kObjectTypes.size(); ++i)
    if (kObjectTypes[i].type != static_cast<ObjectType>(i)) return false;
  return true;
}

// The lists sort their entries, so the table's order is the one they show.
constexpr bool wordsSortedAndUnique() {
  for (std::size_t i = 1; i < kObjectTypes.size(); ++i)
    if (!(kObjectTypes[i - 1].word < kObjectTypes[i].word)) return false;
  return true;
}

constexpr bool kindsUnique() {
  for (std::size_t i = 0; i < kObjectTypes.size(); ++i)
    for (std::size_t j = i + 1; j < kObjectTypes.size(); ++j)
      if (kObjectTypes[i].kind == kObjectTypes[j].kind) return false;
  return true;
}

static_assert(rowsInTypeOrder(), "one row per type, in the order of ObjectType");
static_assert(wordsSortedAndUnique(), "the words are distinct and in sorted order");
static_assert(kindsUnique(), "no two types name the same kind of object");

}  // namespace object_type_checks

constexpr const ObjectTypeRow& objectTypeRow(ObjectType type) {
  return kObjectTypes[static_cast<std::size_t>(type)];
}

// The type of that exact word; none for any other text, the empty one included.
constexpr std::optional<ObjectType> parseObjectType(std::string_view word) {
  for (const auto& row : kObjectTypes)
    if (row.word == word) return row.type;
  return std::nullopt;
}

// The type as both comparisons head its objects: the name its entries give it.
constexpr std::string_view objectTypeHeading(ObjectType type) { return objectTypeRow(type).entryLabel(); }

// The type's word, or the empty text for no type.
constexpr std::string_view objectTypeWord(std::optional<ObjectType> type) {
  return type ? objectTypeRow(*type).word : std::string_view{};
}

}  // namespace torvane
