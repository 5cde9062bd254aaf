#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "forms/ObjectKind.h"
#include "forms/PropertyCodes.h"

namespace torvane {

// One of the thirteen object types that Destroy and Copy/Reference work on.
struct ObjectType {
  std::string_view text;  // as the "Type:" lists show it
  ObjectKind kind;
  int listCode;  // the FormModule list that holds such objects
};

// In the lists' sorted order.
inline constexpr std::array<ObjectType, 13> kObjectTypes = {{
    {"ALERT", ObjectKind::Alert, prop::Alerts},
    {"BLOCK", ObjectKind::Block, prop::Blocks},
    {"CANVAS", ObjectKind::Canvas, prop::Canvases},
    {"EDITOR", ObjectKind::Editor, prop::Editors},
    {"LIBRARY", ObjectKind::AttachedLibrary, prop::AttachedLibraries},
    {"LIST OF VALUES", ObjectKind::Lov, prop::Lovs},
    {"OBJECT GROUP", ObjectKind::ObjectGroup, prop::ObjectGroups},
    {"PROGRAM UNIT", ObjectKind::ProgramUnit, prop::ProgramUnits},
    {"PROPERTY CLASS", ObjectKind::PropertyClass, prop::PropertyClasses},
    {"RECORD GROUP", ObjectKind::RecordGroup, prop::RecordGroups},
    {"TRIGGER", ObjectKind::Trigger, prop::Triggers},
    {"VISUAL ATTRIBUTE", ObjectKind::VisualAttribute, prop::VisualAttributes},
    {"WINDOW", ObjectKind::Window, prop::Windows},
}};

// The type of that exact text; none for any other text, the empty one included.
inline std::optional<ObjectType> findObjectType(std::string_view text) {
  for (const auto& type : kObjectTypes)
    if (type.text == text) return type;
  return std::nullopt;
}

}  // namespace torvane
