/*
 * Describes in constant tables what a find looks at, so that ModuleSearch can run each search with
 * the same few routines. A path gives the lists to go down, outermost first; the probes or PL/SQL
 * passes say what to test at its end and how to word a hit. An entry has one %s for each name
 * along the path, plus one for a text placed in the entry, or two for the marks. The tables have
 * static storage, so the spans over them stay valid.
 */
#include "find/FindSearches.h"

#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using P = TextPlace;

constexpr ListStep kAlertsPath[] = {{K::Alert, prop::Alerts}};
// The last two entries have a second %s because InEntry is the default place and adds the tested
// text. An alert whose name and title both match gets two entries.
constexpr TextProbe kAlertProbes[] = {
    {prop::Name, "ALERT NAME ===> %s\n\n", P::Name},
    {prop::Title, "ALERT NAME ===> %s, TITLE ===> %s\n\n"},
    {prop::AlertMessage, "ALERT NAME ===> %s, MESSAGE ===> %s\n\n"},
};

constexpr ListStep kBlocksPath[] = {{K::Block, prop::Blocks}};
// With Below, the single %s takes the block's name and the clause follows as a text of its own.
constexpr TextProbe kBlockProbes[] = {
    {prop::Name, "BLOCK NAME ===> %s\n\n", P::Name},
    {prop::WhereClause, "BLOCK ===> %s  ===> WHERE CLAUSE\n\n", P::Below},
    {prop::OrderByClause, "BLOCK ===> %s ===> ORDER BY\n\n", P::Below},
    {prop::QueryDataSourceName, "BLOCK ===> %s ===> DATA SOURCE NAME\n\n", P::Below},
};

constexpr ListStep kCanvasesPath[] = {{K::Canvas, prop::Canvases}};
// The second probe reads the names of the tab pages, and only on a canvas whose CanvasType is
// kTabCanvas; its places take the canvas, then the page.
constexpr TextProbe kCanvasProbes[] = {
    {prop::Name, "CANVAS NAME ===> %s\n\n", P::Name},
    {prop::Name,
     "TABBED CANVAS PAGE NAME ===> %s.%s\n\n",
     P::InEntry,
     {K::TabPage, prop::TabPages},
     prop::CanvasType,
     prop::kTabCanvas},
    {prop::WindowName, "CANVAS NAME ===> %s, WINDOW ===> %s\n\n"},
};

constexpr ListStep kEditorsPath[] = {{K::Editor, prop::Editors}};
constexpr TextProbe kEditorProbes[] = {
    {prop::Name, "EDITOR NAME ===> %s\n\n", P::Name},
    {prop::Title, "EDITOR NAME ===> %s, TITLE ===> %s\n\n"},
};

constexpr ListStep kItemsPath[] = {{K::Block, prop::Blocks}, {K::Item, prop::Items}};
// The path has two steps, so two names come first: item ID of block EMP is logged as EMP.ID, and a
// sub-object adds its own name as the third.
constexpr TextProbe kItemProbes[] = {
    {prop::Name, "ITEM NAME ===> %s.%s\n\n", P::Name},
    {prop::ColumnName, "ITEM NAME ===> %s.%s DATABASE COLUMN ===> %s\n\n"},
    {prop::Name, "ITEM NAME ===> %s.%s.%s\n\n", P::InEntry, {K::ItemSubObject, prop::ItemSubObjects}},
};

constexpr ListStep kLovsPath[] = {{K::Lov, prop::Lovs}};
// Return items are read from each column map, so one LOV can give several such entries.
constexpr TextProbe kLovProbes[] = {
    {prop::Name, "LOV NAME ===> %s\n\n", P::Name},
    {prop::RecordGroupName, "LOV ===> %s, RECORD GROUP NAME ===> %s\n\n"},
    {prop::ReturnItem,
     "LOV NAME ===> %s, RETURNS VALUE TO ITEM ===> %s\n\n",
     P::InEntry,
     {K::LovColumnMap, prop::LovColumnMaps}},
    {prop::Title, "LOV ===> %s, TITLE ===> %s\n\n"},
};

constexpr ListStep kProgramUnitsPath[] = {{K::ProgramUnit, prop::ProgramUnits}};
constexpr PlsqlSearch kProgramUnitSearch[] = {
    {kProgramUnitsPath, prop::ProgramUnitText, "PROGRAM UNIT NAME ===> %s %s %s \n\n", true},
};

constexpr ListStep kRecordGroupsPath[] = {{K::RecordGroup, prop::RecordGroups}};
constexpr TextProbe kRecordGroupProbes[] = {
    {prop::Name, "RECORD GROUP NAME ===> %s\n\n", P::Name},
    {prop::RecordGroupQuery, "RECORD GROUP NAME ===> %s\n\n", P::Below},
};

constexpr ListStep kFormTriggersPath[] = {{K::Trigger, prop::Triggers}};
constexpr ListStep kBlockTriggersPath[] = {{K::Block, prop::Blocks}, {K::Trigger, prop::Triggers}};
constexpr ListStep kItemTriggersPath[] = {
    {K::Block, prop::Blocks}, {K::Item, prop::Items}, {K::Trigger, prop::Triggers}};
// One pass for each level that owns triggers. The places grow with the path: form 1 name + 2 marks
// = 3, block 2 + 2 = 4, item 3 + 2 = 5.
constexpr PlsqlSearch kTriggerSearch[] = {
    {kFormTriggersPath, prop::TriggerText, "FORM TRIGGER NAME ===> %s %s %s \n\n", true},
    {kBlockTriggersPath, prop::TriggerText, "BLOCK TRIGGER NAME ===> %s.%s %s %s \n\n", true},
    {kItemTriggersPath, prop::TriggerText, "ITEM TRIGGER NAME ===> %s.%s.%s %s %s \n\n", true},
};

constexpr ListStep kVisualAttributesPath[] = {{K::VisualAttribute, prop::VisualAttributes}};
constexpr TextProbe kVisualAttributeProbes[] = {
    {prop::Name, "VISUAL ATTRIBUTES NAME ===> %s\n\n", P::Name},
};

constexpr ListStep kWindowsPath[] = {{K::Window, prop::Windows}};
constexpr TextProbe kWindowProbes[] = {
    {prop::Name, "WINDOW NAME ===> %s\n\n", P::Name},
    {prop::Title, "WINDOW NAME ===> %s, TITLE ===> %s\n\n"},
};

constexpr ListStep kAttachedLibrariesPath[] = {{K::AttachedLibrary, prop::AttachedLibraries}};
constexpr TextProbe kAttachedLibraryProbes[] = {
    {prop::Name, "ATTACHED LIBRARY NAME ===> %s\n\n", P::Name},
};

// Run from top to bottom, so the order of the rows is the order of the hits in a module's log. The
// two rows with a text flag hold PL/SQL passes, the others a TextSearch.
const FormSearch kFormSearches[] = {
    {&FindCriteria::alerts, nullptr, TextSearch{kAlertsPath, kAlertProbes}},
    {&FindCriteria::blocks, nullptr, TextSearch{kBlocksPath, kBlockProbes}},
    {&FindCriteria::canvas, nullptr, TextSearch{kCanvasesPath, kCanvasProbes}},
    {&FindCriteria::editors, nullptr, TextSearch{kEditorsPath, kEditorProbes}},
    {&FindCriteria::items, nullptr, TextSearch{kItemsPath, kItemProbes}},
    {&FindCriteria::listOfValues, nullptr, TextSearch{kLovsPath, kLovProbes}},
    {&FindCriteria::programUnitName, &FindCriteria::programUnitText,
     std::span<const PlsqlSearch>(kProgramUnitSearch)},
    {&FindCriteria::recordGroups, nullptr, TextSearch{kRecordGroupsPath, kRecordGroupProbes}},
    {&FindCriteria::triggerName, &FindCriteria::triggerText, std::span<const PlsqlSearch>(kTriggerSearch)},
    {&FindCriteria::visualAttributes, nullptr, TextSearch{kVisualAttributesPath, kVisualAttributeProbes}},
    {&FindCriteria::windows, nullptr, TextSearch{kWindowsPath, kWindowProbes}},
    {&FindCriteria::attachedLibrary, nullptr, TextSearch{kAttachedLibrariesPath, kAttachedLibraryProbes}},
};

constexpr ListStep kLibraryProgramUnitsPath[] = {{K::LibraryProgramUnit, prop::LibraryProgramUnits}};
// The entry has one place, for the unit's name, so hasMarks must stay off; the isReferenced option
// therefore changes nothing for a library.
constexpr PlsqlSearch kLibrarySearch{kLibraryProgramUnitsPath, prop::ProgramUnitText,
                                     "LIBRARY PROGRAM UNIT NAME ===> %s\n\n", false};

}  // namespace

std::span<const FormSearch> formSearches() { return kFormSearches; }

const PlsqlSearch& librarySearch() { return kLibrarySearch; }

}  // namespace torvane
