#include "find/FindSearches.h"

#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using P = TextPlace;

constexpr K kForm = K::FormModule;

constexpr ListStep kAlertsPath[] = {formList(ObjectType::Alert)};
constexpr CommentedObject kAlertComments{"ALERT COMMENT", kForm, kAlertsPath};
constexpr TextProbe kAlertProbes[] = {
    {prop::Name, "ALERT NAME ===> %s\n\n", P::Name},
    {prop::Title, "ALERT NAME ===> %s, TITLE ===> %s\n\n"},
    {prop::AlertMessage, "ALERT NAME ===> %s, MESSAGE ===> %s\n\n"},
};

constexpr ListStep kBlocksPath[] = {formList(ObjectType::Block)};
constexpr CommentedObject kBlockComments{"BLOCK COMMENT", kForm, kBlocksPath};
constexpr TextProbe kBlockProbes[] = {
    {prop::Name, "BLOCK NAME ===> %s\n\n", P::Name},
    {prop::WhereClause, "BLOCK ===> %s  ===> WHERE CLAUSE\n\n", P::Below},
    {prop::OrderByClause, "BLOCK ===> %s ===> ORDER BY\n\n", P::Below},
    {prop::QueryDataSourceName, "BLOCK ===> %s ===> DATA SOURCE NAME\n\n", P::Below},
};

constexpr ListStep kCanvasesPath[] = {formList(ObjectType::Canvas)};
constexpr CommentedObject kCanvasComments{"CANVAS COMMENT", kForm, kCanvasesPath};
// Only a tab canvas has tab pages to search, whatever the API would list on another.
constexpr ListStep kTabPagesPath[] = {
    kCanvasesPath[0], {K::TabPage, listCodeOf(K::Canvas, K::TabPage), prop::CanvasType, prop::kTabCanvas}};
constexpr CommentedObject kTabPageComments{"TAB PAGE COMMENT", kForm, kTabPagesPath};
constexpr TextProbe kCanvasProbes[] = {
    {prop::Name, "CANVAS NAME ===> %s\n\n", P::Name},
    {prop::Name, "TABBED CANVAS PAGE NAME ===> %s.%s\n\n", P::InEntry, kTabPagesPath[1], &kTabPageComments},
    {prop::WindowName, "CANVAS NAME ===> %s, WINDOW ===> %s\n\n"},
};

constexpr ListStep kEditorsPath[] = {formList(ObjectType::Editor)};
constexpr CommentedObject kEditorComments{"EDITOR COMMENT", kForm, kEditorsPath};
constexpr TextProbe kEditorProbes[] = {
    {prop::Name, "EDITOR NAME ===> %s\n\n", P::Name},
    {prop::Title, "EDITOR NAME ===> %s, TITLE ===> %s\n\n"},
};

constexpr ListStep kItemsPath[] = {formList(ObjectType::Block), ownerList(K::Block, K::Item)};
constexpr CommentedObject kItemComments{"ITEM COMMENT", kForm, kItemsPath};
constexpr TextProbe kItemProbes[] = {
    {prop::Name, "ITEM NAME ===> %s.%s\n\n", P::Name},
    {prop::ColumnName, "ITEM NAME ===> %s.%s DATABASE COLUMN ===> %s\n\n"},
    {prop::Name, "ITEM NAME ===> %s.%s.%s\n\n", P::InEntry, ownerList(K::Item, K::ItemSubObject)},
};

constexpr ListStep kLovsPath[] = {formList(ObjectType::ListOfValues)};
constexpr CommentedObject kLovComments{"LOV COMMENT", kForm, kLovsPath};
constexpr TextProbe kLovProbes[] = {
    {prop::Name, "LOV NAME ===> %s\n\n", P::Name},
    {prop::RecordGroupName, "LOV ===> %s, RECORD GROUP NAME ===> %s\n\n"},
    {prop::ReturnItem, "LOV NAME ===> %s, RETURNS VALUE TO ITEM ===> %s\n\n", P::InEntry,
     ownerList(K::Lov, K::LovColumnMap)},
    {prop::Title, "LOV ===> %s, TITLE ===> %s\n\n"},
};

constexpr ListStep kProgramUnitsPath[] = {formList(ObjectType::ProgramUnit)};
constexpr CommentedObject kProgramUnitComments{"PROGRAM UNIT COMMENT", kForm, kProgramUnitsPath};
constexpr PlsqlSearch kProgramUnitSearch[] = {
    {kProgramUnitsPath, prop::ProgramUnitText, "PROGRAM UNIT NAME ===> %s %s %s \n\n", true,
     &kProgramUnitComments},
};

constexpr ListStep kRecordGroupsPath[] = {formList(ObjectType::RecordGroup)};
constexpr CommentedObject kRecordGroupComments{"RECORD GROUP COMMENT", kForm, kRecordGroupsPath};
constexpr TextProbe kRecordGroupProbes[] = {
    {prop::Name, "RECORD GROUP NAME ===> %s\n\n", P::Name},
    {prop::RecordGroupQuery, "RECORD GROUP NAME ===> %s\n\n", P::Below},
};

constexpr ListStep kFormTriggersPath[] = {formList(ObjectType::Trigger)};
constexpr ListStep kBlockTriggersPath[] = {formList(ObjectType::Block), ownerList(K::Block, K::Trigger)};
constexpr ListStep kItemTriggersPath[] = {formList(ObjectType::Block), ownerList(K::Block, K::Item),
                                          ownerList(K::Item, K::Trigger)};
constexpr CommentedObject kFormTriggerComments{"FORM TRIGGER COMMENT", kForm, kFormTriggersPath};
constexpr CommentedObject kBlockTriggerComments{"BLOCK TRIGGER COMMENT", kForm, kBlockTriggersPath};
constexpr CommentedObject kItemTriggerComments{"ITEM TRIGGER COMMENT", kForm, kItemTriggersPath};
constexpr PlsqlSearch kTriggerSearch[] = {
    {kFormTriggersPath, prop::TriggerText, "FORM TRIGGER NAME ===> %s %s %s \n\n", true,
     &kFormTriggerComments},
    {kBlockTriggersPath, prop::TriggerText, "BLOCK TRIGGER NAME ===> %s.%s %s %s \n\n", true,
     &kBlockTriggerComments},
    {kItemTriggersPath, prop::TriggerText, "ITEM TRIGGER NAME ===> %s.%s.%s %s %s \n\n", true,
     &kItemTriggerComments},
};

constexpr ListStep kVisualAttributesPath[] = {formList(ObjectType::VisualAttribute)};
constexpr CommentedObject kVisualAttributeComments{"VISUAL ATTRIBUTE COMMENT", kForm, kVisualAttributesPath};
constexpr TextProbe kVisualAttributeProbes[] = {
    {prop::Name, "VISUAL ATTRIBUTES NAME ===> %s\n\n", P::Name},
};

constexpr ListStep kWindowsPath[] = {formList(ObjectType::Window)};
constexpr CommentedObject kWindowComments{"WINDOW COMMENT", kForm, kWindowsPath};
constexpr TextProbe kWindowProbes[] = {
    {prop::Name, "WINDOW NAME ===> %s\n\n", P::Name},
    {prop::Title, "WINDOW NAME ===> %s, TITLE ===> %s\n\n"},
};

constexpr ListStep kAttachedLibrariesPath[] = {formList(ObjectType::Library)};
constexpr CommentedObject kAttachedLibraryComments{"ATTACHED LIBRARY COMMENT", kForm, kAttachedLibrariesPath};
constexpr TextProbe kAttachedLibraryProbes[] = {
    {prop::Name, "ATTACHED LIBRARY NAME ===> %s\n\n", P::Name},
};

const FormSearch kFormSearches[] = {
    {&FindCriteria::alerts, nullptr, TextSearch{kAlertsPath, kAlertProbes, &kAlertComments}},
    {&FindCriteria::blocks, nullptr, TextSearch{kBlocksPath, kBlockProbes, &kBlockComments}},
    {&FindCriteria::canvas, nullptr, TextSearch{kCanvasesPath, kCanvasProbes, &kCanvasComments}},
    {&FindCriteria::editors, nullptr, TextSearch{kEditorsPath, kEditorProbes, &kEditorComments}},
    {&FindCriteria::items, nullptr, TextSearch{kItemsPath, kItemProbes, &kItemComments}},
    {&FindCriteria::listOfValues, nullptr, TextSearch{kLovsPath, kLovProbes, &kLovComments}},
    {&FindCriteria::programUnitName, &FindCriteria::programUnitText,
     std::span<const PlsqlSearch>(kProgramUnitSearch)},
    {&FindCriteria::recordGroups, nullptr,
     TextSearch{kRecordGroupsPath, kRecordGroupProbes, &kRecordGroupComments}},
    {&FindCriteria::triggerName, &FindCriteria::triggerText, std::span<const PlsqlSearch>(kTriggerSearch)},
    {&FindCriteria::visualAttributes, nullptr,
     TextSearch{kVisualAttributesPath, kVisualAttributeProbes, &kVisualAttributeComments}},
    {&FindCriteria::windows, nullptr, TextSearch{kWindowsPath, kWindowProbes, &kWindowComments}},
    {&FindCriteria::attachedLibrary, nullptr,
     TextSearch{kAttachedLibrariesPath, kAttachedLibraryProbes, &kAttachedLibraryComments}},
};

constexpr ListStep kLibraryProgramUnitsPath[] = {ownerList(K::LibraryModule, K::LibraryProgramUnit)};
constexpr CommentedObject kLibraryProgramUnitComments{"LIBRARY PROGRAM UNIT COMMENT", K::LibraryModule,
                                                      kLibraryProgramUnitsPath};
constexpr PlsqlSearch kLibrarySearch{kLibraryProgramUnitsPath, prop::ProgramUnitText,
                                     "LIBRARY PROGRAM UNIT NAME ===> %s\n\n", false,
                                     &kLibraryProgramUnitComments};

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

std::span<const FormSearch> formSearches() { return kFormSearches; }

const PlsqlSearch& librarySearch() { return kLibrarySearch; }

std::span<const CommentedObject* const> commentedObjects() { return kCommentedObjects; }

}  // namespace torvane
