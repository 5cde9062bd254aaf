#pragma once

// Property codes that the logic passes by name. A code means the same for every kind
// that has the property.
namespace torvane::prop {

inline constexpr int Name = 300;
inline constexpr int Next = 302;
inline constexpr int DataSourceArgumentName = 109;
inline constexpr int DataSourceColumnName = 115;

// First object of a FormModule list.
inline constexpr int Alerts = 3;
inline constexpr int AttachedLibraries = 15;
inline constexpr int Blocks = 29;
inline constexpr int Canvases = 40;
inline constexpr int Editors = 135;
inline constexpr int FormParameters = 161;
inline constexpr int Lovs = 259;
inline constexpr int Menus = 277;
inline constexpr int ObjectGroups = 308;
inline constexpr int ProgramUnits = 376;
inline constexpr int PropertyClasses = 377;
inline constexpr int RecordGroups = 395;
inline constexpr int VisualAttributes = 516;
inline constexpr int Windows = 530;
inline constexpr int Triggers = 490;  // also on Block, Item and PropertyClass

// First object of other owners' lists.
inline constexpr int Items = 229;                // Block
inline constexpr int Relations = 404;            // Block
inline constexpr int TabPages = 465;             // Canvas
inline constexpr int LovColumnMaps = 61;         // Lov
inline constexpr int RecordGroupColumns = 63;    // RecordGroup
inline constexpr int ObjectGroupChildren = 311;  // ObjectGroup
inline constexpr int MenuItems = 284;            // Menu
inline constexpr int ItemSubObjects = 387;       // Item
inline constexpr int LibraryProgramUnits = 250;  // LibraryModule

// Data source procedure lists of a Block: arguments and columns.
inline constexpr int DeleteArguments = 88;
inline constexpr int InsertArguments = 221;
inline constexpr int LockArguments = 254;
inline constexpr int QueryArguments = 381;
inline constexpr int UpdateArguments = 500;
inline constexpr int DeleteColumns = 89;
inline constexpr int InsertColumns = 222;
inline constexpr int LockColumns = 255;
inline constexpr int QueryColumns = 382;
inline constexpr int UpdateColumns = 501;

// Values read by the logic.
inline constexpr int Comments = 65;
inline constexpr int Title = 474;
inline constexpr int AlertMessage = 9;
inline constexpr int WhereClause = 527;
inline constexpr int OrderByClause = 324;
inline constexpr int QueryDataSourceName = 383;
inline constexpr int ColumnName = 62;
inline constexpr int RecordGroupQuery = 399;
inline constexpr int WindowName = 532;
inline constexpr int RecordGroupName = 397;
inline constexpr int ReturnItem = 417;
inline constexpr int ProgramUnitText = 343;
inline constexpr int ProgramUnitType = 344;
inline constexpr int TriggerText = 489;
inline constexpr int CanvasType = 59;
inline constexpr int ItemType = 230;

inline constexpr int kTabCanvas = 4;

}  // namespace torvane::prop
