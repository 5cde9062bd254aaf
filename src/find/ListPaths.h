#pragma once

#include "find/ListStep.h"
#include "forms/PropertyCodes.h"

// The paths from the module to the objects that Find searches and Replace changes, each written
// once for both.
namespace torvane::paths {

inline constexpr ListStep kAlerts[] = {formList(ObjectType::Alert)};
inline constexpr ListStep kBlocks[] = {formList(ObjectType::Block)};
inline constexpr ListStep kCanvases[] = {formList(ObjectType::Canvas)};
// Only a tab canvas has tab pages to search, whatever the API would list on another.
inline constexpr ListStep kTabPages[] = {
    kCanvases[0],
    {ObjectKind::TabPage, listCodeOf(ObjectKind::Canvas, ObjectKind::TabPage), prop::CanvasType,
     prop::kTabCanvas}};
inline constexpr ListStep kEditors[] = {formList(ObjectType::Editor)};
inline constexpr ListStep kItems[] = {kBlocks[0], ownerList(ObjectKind::Block, ObjectKind::Item)};
inline constexpr ListStep kLovs[] = {formList(ObjectType::ListOfValues)};
inline constexpr ListStep kProgramUnits[] = {formList(ObjectType::ProgramUnit)};
inline constexpr ListStep kRecordGroups[] = {formList(ObjectType::RecordGroup)};
inline constexpr ListStep kFormTriggers[] = {formList(ObjectType::Trigger)};
inline constexpr ListStep kBlockTriggers[] = {kBlocks[0], ownerList(ObjectKind::Block, ObjectKind::Trigger)};
inline constexpr ListStep kItemTriggers[] = {kItems[0], kItems[1],
                                             ownerList(ObjectKind::Item, ObjectKind::Trigger)};
inline constexpr ListStep kVisualAttributes[] = {formList(ObjectType::VisualAttribute)};
inline constexpr ListStep kWindows[] = {formList(ObjectType::Window)};
inline constexpr ListStep kAttachedLibraries[] = {formList(ObjectType::Library)};
inline constexpr ListStep kLibraryProgramUnits[] = {
    ownerList(ObjectKind::LibraryModule, ObjectKind::LibraryProgramUnit)};

}  // namespace torvane::paths
