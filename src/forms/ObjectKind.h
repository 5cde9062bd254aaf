#pragma once

#include <string_view>

namespace torvane {

// The object kinds through which every Forms API operation is keyed.
enum class ObjectKind {
  FormModule,
  LibraryModule,
  Alert,
  AttachedLibrary,
  Block,
  Canvas,
  TabPage,
  Editor,
  Item,
  ItemSubObject,
  FormParameter,
  Menu,
  MenuItem,
  Relation,
  DataSourceArgument,
  DataSourceColumn,
  Lov,
  LovColumnMap,
  RecordGroup,
  RecordGroupColumn,
  ObjectGroup,
  ObjectGroupChild,
  ProgramUnit,
  LibraryProgramUnit,
  PropertyClass,
  Trigger,
  VisualAttribute,
  Window,
};

inline constexpr int kObjectKindCount = static_cast<int>(ObjectKind::Window) + 1;

std::string_view objectKindName(ObjectKind kind);

}  // namespace torvane
