/*
 * Turns an object kind into its name by using the enumerator's value as an index into a fixed
 * table.
 */
#include "forms/ObjectKind.h"

#include <array>

namespace torvane {

namespace {

// Must keep the order of ObjectKind: Alert has value 2 and reads the third entry. Too many names
// do not compile, but a forgotten one shifts those after it and leaves the last empty.
constexpr std::array<std::string_view, kObjectKindCount> kNames = {
    "FormModule",
    "LibraryModule",
    "Alert",
    "AttachedLibrary",
    "Block",
    "Canvas",
    "TabPage",
    "Editor",
    "Item",
    "ItemSubObject",
    "FormParameter",
    "Menu",
    "MenuItem",
    "Relation",
    "DataSourceArgument",
    "DataSourceColumn",
    "Lov",
    "LovColumnMap",
    "RecordGroup",
    "RecordGroupColumn",
    "ObjectGroup",
    "ObjectGroupChild",
    "ProgramUnit",
    "LibraryProgramUnit",
    "PropertyClass",
    "Trigger",
    "VisualAttribute",
    "Window",
};

}  // namespace

std::string_view objectKindName(ObjectKind kind) { return kNames.at(static_cast<std::size_t>(kind)); }

}  // namespace torvane
