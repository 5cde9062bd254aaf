#pragma once

#include <array>

#include "forms/catalogue/EnumWord.h"

// The words of enumerated properties and the numbers that stand for them: a default-mode export
// writes the word, a Dump="All" export with property ids the number.
namespace torvane::words {

inline constexpr auto kAlertStyle = std::to_array<EnumWord>({{"Stop", 0}, {"Caution", 1}, {"Note", 2}});

inline constexpr auto kBevel = std::to_array<EnumWord>(
    {{"Raised", 0}, {"Lowered", 1}, {"None", 2}, {"Inset", 3}, {"Outset", 4}, {"Plain", 5}});

inline constexpr auto kCanvasType = std::to_array<EnumWord>(
    {{"Content", 0}, {"Stacked", 1}, {"Vertical Toolbar", 2}, {"Horizontal Toolbar", 3}, {"Tab", 4}});

inline constexpr auto kCaseRestriction = std::to_array<EnumWord>({{"Mixed", 0}, {"Upper", 1}, {"Lower", 2}});

inline constexpr auto kCheckBoxOtherValues =
    std::to_array<EnumWord>({{"Not Allowed", 0}, {"Checked", 1}, {"Unchecked", 2}});

inline constexpr auto kColumnDataType =
    std::to_array<EnumWord>({{"Character", 0}, {"Number", 1}, {"Date", 2}, {"Long", 3}, {"Object REF", 4}});

inline constexpr auto kCommandType = std::to_array<EnumWord>({{"Null", 0}, {"Menu", 1}, {"PL/SQL", 2}});

inline constexpr auto kDataSourceType = std::to_array<EnumWord>({
    {"VARCHAR2", 0},      {"NUMBER", 1},     {"LONG", 2},        {"ROWID", 3},       {"DATE", 4},
    {"RAW", 5},           {"LONG RAW", 6},   {"CHAR", 7},        {"MLSLABEL", 8},    {"TABLE", 9},
    {"RECORD", 10},       {"REFCURSOR", 11}, {"NAMED TYPE", 12}, {"OBJECT REF", 13}, {"VARRAY", 14},
    {"Nested Table", 15}, {"BLOB", 16},      {"CLOB", 17},       {"BFILE", 18},      {"NVARCHAR2", 19},
    {"NCHAR", 20},        {"NCLOB", 21},
});

inline constexpr auto kDataSourceArgumentMode =
    std::to_array<EnumWord>({{"IN", 0}, {"OUT", 1}, {"IN OUT", 2}});

inline constexpr auto kDataType = std::to_array<EnumWord>({
    {"Char", 0},
    {"Number", 1},
    {"Date", 2},
    {"Alpha", 3},
    {"Integer", 4},
    {"Datetime", 5},
    {"Long", 6},
    {"Rnumber", 7},
    {"Jdate", 8},
    {"Edate", 9},
    {"Time", 10},
    {"Rinteger", 11},
    {"Money", 12},
    {"Rmoney", 13},
    {"Object REF", 14},
    {"Nchar", 15},
});

inline constexpr auto kDefaultAlertButton =
    std::to_array<EnumWord>({{"Button 1", 0}, {"Button 2", 1}, {"Button 3", 2}});

inline constexpr auto kDeleteRecord =
    std::to_array<EnumWord>({{"Cascading", 0}, {"Isolated", 1}, {"Non Isolated", 2}});

inline constexpr auto kDmlDataType =
    std::to_array<EnumWord>({{"None", 0}, {"Table", 1}, {"Procedure", 2}, {"Transactional Triggers", 3}});

inline constexpr auto kExecuteHierarchy =
    std::to_array<EnumWord>({{"Override", 0}, {"Before", 1}, {"After", 2}});

inline constexpr auto kFontSpacing = std::to_array<EnumWord>({
    {"Ultradense", 0},
    {"Extradense", 1},
    {"Dense", 2},
    {"Semidense", 3},
    {"Normal", 4},
    {"Semiexpand", 5},
    {"Expand", 6},
    {"Extraexpand", 7},
    {"Ultraexpand", 8},
});

inline constexpr auto kFontStyle = std::to_array<EnumWord>({
    {"Plain", 0},
    {"Italic", 1},
    {"Oblique", 2},
    {"Underline", 3},
    {"Outline", 4},
    {"Shadow", 5},
    {"Inverted", 6},
    {"Overstrike", 7},
    {"Blink", 8},
});

inline constexpr auto kFontWeight = std::to_array<EnumWord>({
    {"Ultralight", 0},
    {"Extralight", 1},
    {"Light", 2},
    {"Demilight", 3},
    {"Medium", 4},
    {"Demibold", 5},
    {"Bold", 6},
    {"Extrabold", 7},
    {"Ultrabold", 8},
});

inline constexpr auto kItemType = std::to_array<EnumWord>({
    {"Bean Area", 0},
    {"Check Box", 1},
    {"Display Item", 2},
    {"Hierarchical Tree", 3},
    {"Image", 4},
    {"List Item", 5},
    {"Push Button", 6},
    {"Radio Group", 7},
    {"Text Item", 8},
    {"User Area", 9},
    {"ActiveX Control (Obsolete)", 10},
    {"Chart Item (Obsolete)", 11},
    {"OLE Container (Obsolete)", 12},
    {"Sound (Obsolete)", 13},
    {"VBX Control (Obsolete)", 14},
});

inline constexpr auto kJustification =
    std::to_array<EnumWord>({{"Left", 0}, {"Right", 1}, {"Center", 2}, {"Start", 3}, {"End", 4}});

inline constexpr auto kKeyMode =
    std::to_array<EnumWord>({{"Unique", 0}, {"Updateable", 1}, {"Non-Updateable", 2}, {"Automatic", 3}});

inline constexpr auto kLibrarySource = std::to_array<EnumWord>({{"File", 0}, {"Database", 1}});

inline constexpr auto kListStyle =
    std::to_array<EnumWord>({{"Poplist", 0}, {"Tlist", 1}, {"Combo Box", 2}, {"Spinlist", 3}, {"Slider", 4}});

inline constexpr auto kListType = std::to_array<EnumWord>({{"Record Group", 0}, {"Old", 1}});

inline constexpr auto kLockMode =
    std::to_array<EnumWord>({{"Immediate", 0}, {"Delayed", 1}, {"Automatic", 2}});

inline constexpr auto kMenuItemType =
    std::to_array<EnumWord>({{"Plain", 0}, {"Check", 1}, {"Radio", 2}, {"Separator", 3}, {"Magic", 4}});

inline constexpr auto kNavigationStyle =
    std::to_array<EnumWord>({{"Same Record", 0}, {"Change Record", 1}, {"Change Data Block", 2}});

inline constexpr auto kParameterDataType = std::to_array<EnumWord>({{"Char", 0}, {"Number", 1}, {"Date", 2}});

inline constexpr auto kProgramUnitType = std::to_array<EnumWord>(
    {{"Unknown", 0}, {"Procedure", 1}, {"Function", 2}, {"Package Spec", 3}, {"Package Body", 4}});

inline constexpr auto kPromptAlign = std::to_array<EnumWord>({{"Start", 0}, {"End", 1}, {"Center", 2}});

inline constexpr auto kPromptAttachmentEdge =
    std::to_array<EnumWord>({{"Start", 0}, {"End", 1}, {"Top", 2}, {"Bottom", 3}});

inline constexpr auto kPromptDisplayStyle =
    std::to_array<EnumWord>({{"Hidden", 0}, {"First Record", 1}, {"All Records", 2}});

inline constexpr auto kQueryDataSourceType = std::to_array<EnumWord>({
    {"None", 0},
    {"Table", 1},
    {"Procedure", 2},
    {"Transactional Triggers", 3},
    {"FROM clause query", 4},
});

inline constexpr auto kRecordGroupType = std::to_array<EnumWord>({{"Query", 0}, {"Static", 1}});

inline constexpr auto kRelationType = std::to_array<EnumWord>({{"Join", 0}, {"Ref", 1}});

inline constexpr auto kRuntimeCompatibility = std::to_array<EnumWord>({{"4.5", 0}, {"5.0", 1}});

inline constexpr auto kTabAttachmentEdge =
    std::to_array<EnumWord>({{"Top", 0}, {"Bottom", 1}, {"Left", 2}, {"Right", 3}, {"Start", 4}, {"End", 5}});

inline constexpr auto kTabStyle = std::to_array<EnumWord>({{"Chamfered", 0}, {"Square", 1}, {"Rounded", 2}});

inline constexpr auto kTriggerStyle = std::to_array<EnumWord>({{"PL/SQL", 0}, {"V2", 1}});

inline constexpr auto kValidationUnit =
    std::to_array<EnumWord>({{"Default", 0}, {"Form", 1}, {"Data Block", 2}, {"Record", 3}, {"Item", 4}});

inline constexpr auto kVisualAttributeType =
    std::to_array<EnumWord>({{"Common", 0}, {"Prompt", 1}, {"Title", 2}});

inline constexpr auto kWindowStyle = std::to_array<EnumWord>({{"Document", 0}, {"Dialog", 1}});

inline constexpr auto kWrapStyle = std::to_array<EnumWord>({{"None", 0}, {"Character", 1}, {"Word", 2}});

// Enumerated attributes that no property code reads (graphics, the coordinate system).
inline constexpr auto kCoordinateSystem = std::to_array<EnumWord>({{"Character", 0}, {"Real", 1}});

inline constexpr auto kDataLengthSemantics = std::to_array<EnumWord>({{"Null", 0}, {"BYTE", 1}, {"CHAR", 2}});

inline constexpr auto kGraphicsType = std::to_array<EnumWord>({{"Arc", 0},
                                                               {"Image", 1},
                                                               {"Line", 2},
                                                               {"Polygon", 3},
                                                               {"Rectangle", 4},
                                                               {"Rounded Rectangle", 5},
                                                               {"Text", 6},
                                                               {"Group", 7},
                                                               {"Frame", 8}});

inline constexpr auto kLayoutStyle = std::to_array<EnumWord>({{"Form", 0}, {"Tabular", 1}});

inline constexpr auto kRealUnit =
    std::to_array<EnumWord>({{"Pixel", 0}, {"Centimeter", 1}, {"Inch", 2}, {"Point", 3}, {"Decipoint", 4}});

}  // namespace torvane::words
