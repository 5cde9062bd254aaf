#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "forms/ObjectKind.h"

namespace torvane {

// One of the thirteen object types that Destroy and Copy/Reference work on.
struct ObjectType {
  std::string_view text;  // as the "Type:" lists show it
  ObjectKind kind;
  int listCode;  // the FormModule list that holds such objects
};

// In the lists' sorted order.
inline constexpr std::array<ObjectType, 13> kObjectTypes = {{
    {"ALERT", ObjectKind::Alert, 3},
    {"BLOCK", ObjectKind::Block, 29},
    {"CANVAS", ObjectKind::Canvas, 40},
    {"EDITOR", ObjectKind::Editor, 135},
    {"LIBRARY", ObjectKind::AttachedLibrary, 15},
    {"LIST OF VALUES", ObjectKind::Lov, 259},
    {"OBJECT GROUP", ObjectKind::ObjectGroup, 308},
    {"PROGRAM UNIT", ObjectKind::ProgramUnit, 376},
    {"PROPERTY CLASS", ObjectKind::PropertyClass, 377},
    {"RECORD GROUP", ObjectKind::RecordGroup, 395},
    {"TRIGGER", ObjectKind::Trigger, 490},
    {"VISUAL ATTRIBUTE", ObjectKind::VisualAttribute, 516},
    {"WINDOW", ObjectKind::Window, 530},
}};

// The type of that exact text; none for any other text, the empty one included.
inline std::optional<ObjectType> findObjectType(std::string_view text) {
  for (const auto& type : kObjectTypes)
    if (type.text == text) return type;
  return std::nullopt;
}

}  // namespace torvane
