/*
 * Classifies the elements and attributes of a module file by fixed tables, which tell a comparison
 * how to head and match an element and how to treat an attribute. elementKind looks an element up
 * by its exact name, while labelOf derives a heading from the name alone and consults no table.
 * The attribute tests see only the attribute's name, so an attribute is classed alike on every
 * element. Nothing here keeps state between calls.
 */
#include "fullcompare/ElementKinds.h"

#include <array>

#include "operation/ObjectTypes.h"

namespace torvane::full {

namespace {

constexpr std::string_view kName = "Name";

using T = ObjectType;

// Each element needs a single row, since the first match wins. A label may differ from what
// labelOf would derive: LOVColumnMapping is headed LOV COLUMN MAP here, where labelOf would give
// LOVCOLUMN MAPPING.
constexpr auto kKinds = std::to_array<ElementKind>({
    {"FormModule", "FORM", kName, "", false},
    {"LibraryModule", "LIBRARY", kName, "", false},
    {"Coordinate", "COORDINATE SYSTEM", "", "", false},
    {"Alert", objectTypeHeading(T::Alert), kName, "", false},
    {"AttachedLibrary", objectTypeHeading(T::Library), kName, "", false},
    {"Block", objectTypeHeading(T::Block), kName, "", true},
    {"Item", "ITEM", kName, "", true},
    {"RadioButton", "RADIO BUTTON", kName, "", false},
    {"ListItemElement", "LIST ELEMENT", kName, "", false},
    {"DataSourceArgument", "DATA SOURCE ARGUMENT", "DSAName", "Type", false},
    {"DataSourceColumn", "DATA SOURCE COLUMN", "DSCName", "Type", false},
    {"Relation", "RELATION", kName, "", false},
    {"Canvas", objectTypeHeading(T::Canvas), kName, "", false},
    {"TabPage", "TAB PAGE", kName, "", true},
    {"Graphics", "GRAPHICS", kName, "", false},
    {"CompoundText", "COMPOUND TEXT", kName, "", false},
    {"TextSegment", "TEXT SEGMENT", kName, "", false},
    {"Point", "POINT", "", "", false},
    {"Editor", objectTypeHeading(T::Editor), kName, "", false},
    {"LOV", objectTypeHeading(T::ListOfValues), kName, "", false},
    {"LOVColumnMapping", "LOV COLUMN MAP", kName, "", false},
    {"ModuleParameter", "FORM PARAMETER", kName, "", false},
    {"Menu", "MENU", kName, "", false},
    {"MenuItem", "MENU ITEM", kName, "", false},
    {"ProgramUnit", objectTypeHeading(T::ProgramUnit), kName, "ProgramUnitType", false},
    {"PropertyClass", objectTypeHeading(T::PropertyClass), kName, "", false},
    {"RecordGroup", objectTypeHeading(T::RecordGroup), kName, "", false},
    {"RecordGroupColumn", "RECORD GROUP COLUMN", kName, "", false},
    {"RecordGroupColumnRow", "RECORD GROUP ROW", "", "", false},
    {"Trigger", objectTypeHeading(T::Trigger), kName, "", false},
    {"VisualAttribute", objectTypeHeading(T::VisualAttribute), kName, "", false},
    {"Window", objectTypeHeading(T::Window), kName, "", false},
    {"ObjectGroup", objectTypeHeading(T::ObjectGroup), kName, "", false},
    {"ObjectGroupChild", "OBJECT GROUP CHILD", kName, "", false},
});

constexpr auto kBookkeeping = std::to_array<std::string_view>({"DirtyInfo"});

// A coordinate attribute ends in one of these (XPosition, ViewportWidth, PromptFontSize, ...).
constexpr auto kCoordinateEndings = std::to_array<std::string_view>({
    "Position",
    "PositionOnCanvas",
    "Width",
    "Height",
    "FontSize",
    "FontScaling",
    "Offset",
    "Margin",
    "ClipX",
    "ClipY",
    "PointX",
    "PointY",
    "ScaleFactor",
    "CharacterCellWidth",
    "CharacterCellHeight",
    "DistanceBetweenRecords",
});

// Matched as whole names, unlike the coordinate endings, so a further code attribute needs its own
// entry here.
constexpr auto kCodeTexts = std::to_array<std::string_view>({
    "TriggerText",
    "ProgramUnitText",
    "RecordGroupQuery",
    "WhereClause",
    "OrderByClause",
    "JoinCondition",
    "TreeDataQuery",
});

// The size is a template parameter so that tables of different lengths share one exact,
// case-sensitive search.
template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view name) {
  for (auto entry : list)
    if (entry == name) return true;
  return false;
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

ElementKind elementKind(std::string_view element) {
  for (const auto& kind : kKinds)
    if (kind.element == element) return kind;
  // The empty label marks an element that the table lacks; labelOf can supply its heading. The
  // element view is the caller's own, so this result must not outlive the text passed in.
  return {element, "", kName, "", false};
}

std::string labelOf(std::string_view element) {
  std::string label;
  for (std::size_t i = 0; i < element.size(); ++i) {
    const char c = element[i];
    // A blank goes in only where a capital follows a character that is not one, so a run of
    // capitals stays together: TabPage gives TAB PAGE, but URLText gives URLTEXT. The test on i
    // keeps the first character from reading before the start.
    if (i > 0 && isUpper(c) && !isUpper(element[i - 1])) label += ' ';
    // Only a to z are raised, whatever the locale; digits and other bytes pass unchanged.
    label += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return label;
}

bool isBookkeeping(std::string_view attribute) { return listed(kBookkeeping, attribute); }

bool isCoordinate(std::string_view attribute) {
  // An ending also matches the whole name, so both Width and ViewportWidth count. Case matters.
  for (auto ending : kCoordinateEndings)
    if (attribute.ends_with(ending)) return true;
  return false;
}

bool isCodeText(std::string_view attribute) { return listed(kCodeTexts, attribute); }

}  // namespace torvane::full
