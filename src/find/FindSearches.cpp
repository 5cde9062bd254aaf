/*
 * Holds the tables that tell Find what to visit in a module, which properties to test and how to
 * word each log entry. A row of the form table ties criteria flags to a walk: a text search with
 * its probes, or a list of PL/SQL searches. Both point to the commented objects they visit, which
 * are also listed on their own. A new kind therefore needs its search row and its place in the
 * comment list, and each format must match the names its path yields.
 */
#include "find/FindSearches.h"

#include "find/ListPaths.h"
#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using P = TextPlace;

constexpr K kForm = K::FormModule;

constexpr CommentedObject kAlertComments{"ALERT COMMENT", kForm, paths::kAlerts};
// The number of %s must equal the names on the walk, plus one when the text goes in the entry. The
// name probe has one, as the alert's name is already there; the title probe, InEntry by default,
// has two: for an alert A titled T it gives "ALERT NAME ===> A, TITLE ===> T".
constexpr TextProbe kAlertProbes[] = {
    {prop::Name, "ALERT NAME ===> %s\n\n", P::Name},
    {prop::Title, "ALERT NAME ===> %s, TITLE ===> %s\n\n"},
    {prop::AlertMessage, "ALERT NAME ===> %s, MESSAGE ===> %s\n\n"},
};

constexpr CommentedObject kBlockComments{"BLOCK COMMENT", kForm, paths::kBlocks};
// The clauses and the data source name are placed Below, so their formats take the block name
// alone and the matched text follows the entry line.
constexpr TextProbe kBlockProbes[] = {
    {prop::Name, "BLOCK NAME ===> %s\n\n", P::Name},
    {prop::WhereClause, "BLOCK ===> %s  ===> WHERE CLAUSE\n\n", P::Below},
    {prop::OrderByClause, "BLOCK ===> %s ===> ORDER BY\n\n", P::Below},
    {prop::QueryDataSourceName, "BLOCK ===> %s ===> DATA SOURCE NAME\n\n", P::Below},
};

constexpr CommentedObject kCanvasComments{"CANVAS COMMENT", kForm, paths::kCanvases};
constexpr CommentedObject kTabPageComments{"TAB PAGE COMMENT", kForm, paths::kTabPages};
// The second probe tests the tab pages of each canvas. Its sub-list is step 1 of the tab page
// path, since step 0 has already led from the module to the canvas. The page's name is the tested
// text, not a name of the walk, so it must be InEntry to fill the second %s.
constexpr TextProbe kCanvasProbes[] = {
    {prop::Name, "CANVAS NAME ===> %s\n\n", P::Name},
    {prop::Name, "TABBED CANVAS PAGE NAME ===> %s.%s\n\n", P::InEntry, paths::kTabPages[1],
     &kTabPageComments},
    {prop::WindowName, "CANVAS NAME ===> %s, WINDOW ===> %s\n\n"},
};

constexpr CommentedObject kEditorComments{"EDITOR COMMENT", kForm, paths::kEditors};
constexpr TextProbe kEditorProbes[] = {
    {prop::Name, "EDITOR NAME ===> %s\n\n", P::Name},
    {prop::Title, "EDITOR NAME ===> %s, TITLE ===> %s\n\n"},
};

constexpr CommentedObject kItemComments{"ITEM COMMENT", kForm, paths::kItems};
// Items are reached through their block, so two names come before any text; the last probe adds
// the sub-object's name as a third, as in BLOCK.ITEM.SUB.
constexpr TextProbe kItemProbes[] = {
    {prop::Name, "ITEM NAME ===> %s.%s\n\n", P::Name},
    {prop::ColumnName, "ITEM NAME ===> %s.%s DATABASE COLUMN ===> %s\n\n"},
    {prop::Name, "ITEM NAME ===> %s.%s.%s\n\n", P::InEntry, ownerList(K::Item, K::ItemSubObject)},
};

constexpr CommentedObject kLovComments{"LOV COMMENT", kForm, paths::kLovs};
// The return item is read from each column map, but the entry names only the LOV and the matched
// text.
constexpr TextProbe kLovProbes[] = {
    {prop::Name, "LOV NAME ===> %s\n\n", P::Name},
    {prop::RecordGroupName, "LOV ===> %s, RECORD GROUP NAME ===> %s\n\n"},
    {prop::ReturnItem, "LOV NAME ===> %s, RETURNS VALUE TO ITEM ===> %s\n\n", P::InEntry,
     ownerList(K::Lov, K::LovColumnMap)},
    {prop::Title, "LOV ===> %s, TITLE ===> %s\n\n"},
};

constexpr CommentedObject kProgramUnitComments{"PROGRAM UNIT COMMENT", kForm, paths::kProgramUnits};
// One %s is for the unit's name and the last two are for the marks, which the true flag calls for.
constexpr PlsqlSearch kProgramUnitSearch[] = {
    {paths::kProgramUnits, prop::ProgramUnitText, "PROGRAM UNIT NAME ===> %s %s %s \n\n", true,
     &kProgramUnitComments},
};

constexpr CommentedObject kRecordGroupComments{"RECORD GROUP COMMENT", kForm, paths::kRecordGroups};
constexpr TextProbe kRecordGroupProbes[] = {
    {prop::Name, "RECORD GROUP NAME ===> %s\n\n", P::Name},
    {prop::RecordGroupQuery, "RECORD GROUP NAME ===> %s\n\n", P::Below},
};

constexpr CommentedObject kFormTriggerComments{"FORM TRIGGER COMMENT", kForm, paths::kFormTriggers};
constexpr CommentedObject kBlockTriggerComments{"BLOCK TRIGGER COMMENT", kForm, paths::kBlockTriggers};
constexpr CommentedObject kItemTriggerComments{"ITEM TRIGGER COMMENT", kForm, paths::kItemTriggers};
// Three walks share the trigger flags and run from form to block to item. Each level adds a name
// before the two marks, so the formats hold three, four and five %s.
constexpr PlsqlSearch kTriggerSearch[] = {
    {paths::kFormTriggers, prop::TriggerText, "FORM TRIGGER NAME ===> %s %s %s \n\n", true,
     &kFormTriggerComments},
    {paths::kBlockTriggers, prop::TriggerText, "BLOCK TRIGGER NAME ===> %s.%s %s %s \n\n", true,
     &kBlockTriggerComments},
    {paths::kItemTriggers, prop::TriggerText, "ITEM TRIGGER NAME ===> %s.%s.%s %s %s \n\n", true,
     &kItemTriggerComments},
};

constexpr CommentedObject kVisualAttributeComments{"VISUAL ATTRIBUTE COMMENT", kForm,
                                                   paths::kVisualAttributes};
constexpr TextProbe kVisualAttributeProbes[] = {
    {prop::Name, "VISUAL ATTRIBUTES NAME ===> %s\n\n", P::Name},
};

constexpr CommentedObject kWindowComments{"WINDOW COMMENT", kForm, paths::kWindows};
constexpr TextProbe kWindowProbes[] = {
    {prop::Name, "WINDOW NAME ===> %s\n\n", P::Name},
    {prop::Title, "WINDOW NAME ===> %s, TITLE ===> %s\n\n"},
};

constexpr CommentedObject kAttachedLibraryComments{"ATTACHED LIBRARY COMMENT", kForm,
                                                   paths::kAttachedLibraries};
constexpr TextProbe kAttachedLibraryProbes[] = {
    {prop::Name, "ATTACHED LIBRARY NAME ===> %s\n\n", P::Name},
};

// Row order is the order of the searches, and so of the entries in the log. Only the two PL/SQL
// rows have a second flag, and they hold a span where the others hold a TextSearch; flag and
// alternative must stay paired.
const FormSearch kFormSearches[] = {
    {&FindCriteria::alerts, nullptr, TextSearch{paths::kAlerts, kAlertProbes, &kAlertComments}},
    {&FindCriteria::blocks, nullptr, TextSearch{paths::kBlocks, kBlockProbes, &kBlockComments}},
    {&FindCriteria::canvas, nullptr, TextSearch{paths::kCanvases, kCanvasProbes, &kCanvasComments}},
    {&FindCriteria::editors, nullptr, TextSearch{paths::kEditors, kEditorProbes, &kEditorComments}},
    {&FindCriteria::items, nullptr, TextSearch{paths::kItems, kItemProbes, &kItemComments}},
    {&FindCriteria::listOfValues, nullptr, TextSearch{paths::kLovs, kLovProbes, &kLovComments}},
    {&FindCriteria::programUnitName, &FindCriteria::programUnitText,
     std::span<const PlsqlSearch>(kProgramUnitSearch)},
    {&FindCriteria::recordGroups, nullptr,
     TextSearch{paths::kRecordGroups, kRecordGroupProbes, &kRecordGroupComments}},
    {&FindCriteria::triggerName, &FindCriteria::triggerText, std::span<const PlsqlSearch>(kTriggerSearch)},
    {&FindCriteria::visualAttributes, nullptr,
     TextSearch{paths::kVisualAttributes, kVisualAttributeProbes, &kVisualAttributeComments}},
    {&FindCriteria::windows, nullptr, TextSearch{paths::kWindows, kWindowProbes, &kWindowComments}},
    {&FindCriteria::attachedLibrary, nullptr,
     TextSearch{paths::kAttachedLibraries, kAttachedLibraryProbes, &kAttachedLibraryComments}},
};

constexpr CommentedObject kLibraryProgramUnitComments{"LIBRARY PROGRAM UNIT COMMENT", K::LibraryModule,
                                                      paths::kLibraryProgramUnits};
// Without marks the format has a single %s, for the unit's name.
constexpr PlsqlSearch kLibrarySearch{paths::kLibraryProgramUnits, prop::ProgramUnitText,
                                     "LIBRARY PROGRAM UNIT NAME ===> %s\n\n", false,
                                     &kLibraryProgramUnitComments};

// Kept by hand in the order of the form searches, with tab pages right after their canvases and
// the library's units last. A commented object left out here would still be searched through its
// own row but be missing for callers of commentedObjects.
constexpr const CommentedObject* kCommentedObjects[] = {
    &kAlertComments,
    &kBlockComments,
    &kCanvasComments,
    &kTabPageComments,
    &kEditorComments,
    &kItemComments,
    &kLovComments,
    &kProgramUnitComments,
    &kRecordGroupComments,
    &kFormTriggerComments,
    &kBlockTriggerComments,
    &kItemTriggerComments,
    &kVisualAttributeComments,
    &kWindowComments,
    &kAttachedLibraryComments,
    &kLibraryProgramUnitComments,
};

}  // namespace

// The returned views refer to tables of static storage, so a caller may hold them without copying.
std::span<const FormSearch> formSearches() { return kFormSearches; }

const PlsqlSearch& librarySearch() { return kLibrarySearch; }

std::span<const CommentedObject* const> commentedObjects() { return kCommentedObjects; }

}  // namespace torvane
