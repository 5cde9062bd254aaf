/*
 * Holds the place, kind and caption of the controls in each dialog as constant tables, and finds
 * rows in them. A caller picks a dialog by its template number, then a control by its own number
 * and the program that shows it. The two steps belong together, since control numbers repeat
 * between dialogs: 1016 is the module list in the main view and the text box in the results
 * window. Nothing here changes at run time, so the references handed out stay valid for the whole
 * run.
 */
#include "workspace/DialogLayout.h"

#include <stdexcept>
#include <string>

namespace torvane {

namespace {

using enum ControlKind;

// The list ends at 7 + 139 = 146, which leaves a gap of 3 before the sheet at 149. The sheet ends
// at 149 + 264 = 413, 7 short of the view's width of 420; both end at 226, 7 short of its height
// of 233. A change to one width has to be carried through to the others.
constexpr ControlLayout kMainView[] = {
    {IDC_MODULE_LIST, List, {7, 7, 139, 219}, {}},
    {IDC_SHEET_PLACE, Placeholder, {149, 7, 264, 219}, {}},
};

// The OK button ends at 211 across and 96 down, 7 units inside the box of 218 by 103.
constexpr ControlLayout kAboutBox[] = {
    {IDC_ABOUT_ICON, Icon, {11, 17, 20, 20}, {}},
    {IDC_VERSION_LINE, Label, {43, 19, 150, 8}, {}},  // the version, as the build gives it
    {IDC_OK_BUTTON, Button, {179, 82, 32, 14}, "OK"},
};

// The check boxes are named by the Find page's logic.
constexpr ControlLayout kFindPage[] = {
    {IDC_FIND_SEARCH_LABEL, RightLabel, {2, 21, 36, 8}, "Search for:"},
    {IDC_FIND_TEXT, Edit, {40, 18, 165, 14}, {}},
    {IDC_FIND_SEARCH, Button, {208, 18, 38, 14}, "Search"},
    {IDC_FIND_WHERE, GroupBox, {6, 40, 239, 96}, "Where"},
    {IDC_FIND_ALERTS, CheckBox, {15, 51, 33, 10}, {}},
    {IDC_FIND_BLOCKS, CheckBox, {94, 51, 37, 10}, {}},
    {IDC_FIND_CANVAS, CheckBox, {176, 51, 40, 10}, {}},
    {IDC_FIND_EDITORS, CheckBox, {15, 65, 37, 10}, {}},
    {IDC_FIND_ITEMS, CheckBox, {94, 65, 33, 10}, {}},
    {IDC_FIND_LOV, CheckBox, {176, 65, 58, 10}, {}},
    {IDC_FIND_PU_NAME, CheckBox, {15, 78, 77, 10}, {}},
    {IDC_FIND_PU_TEXT, CheckBox, {94, 78, 73, 10}, {}},
    {IDC_FIND_RECORD_GROUPS, CheckBox, {176, 78, 64, 10}, {}},
    {IDC_FIND_TRIGGER_NAME, CheckBox, {15, 92, 59, 10}, {}},
    {IDC_FIND_TRIGGER_TEXT, CheckBox, {94, 92, 54, 10}, {}},
    {IDC_FIND_VISUAL_ATTRIBUTES, CheckBox, {176, 92, 66, 10}, {}},
    {IDC_FIND_WINDOWS, CheckBox, {15, 106, 45, 10}, {}},
    {IDC_FIND_ATTACHED_LIBRARY, CheckBox, {94, 106, 67, 10}, {}},
    {IDC_FIND_COMMENTS, CheckBox, {176, 106, 49, 10}, {}},
    {IDC_FIND_SELECT_ALL, CheckBox, {15, 123, 45, 10}, {}},
    {IDC_FIND_DISPLAY, GroupBox, {7, 142, 238, 37}, "Display"},
    {IDC_FIND_PLSQL_CODE, CheckBox, {15, 159, 61, 10}, {}},
    {IDC_FIND_IS_REFERENCED, CheckBox, {94, 159, 61, 10}, {}},
};

// The texts' and the options' boxes in two columns of their frames, named by the Replace logic.
// Only the Windows program says on the page that the Forms 6.0 library cannot replace, in the
// corner of the Options where its Backup box leaves room.
constexpr ControlLayout kReplacePage[] = {
    {IDC_REPLACE_TEXT_LABEL, RightLabel, {2, 21, 36, 8}, "Replace:"},
    {IDC_REPLACE_TEXT, Edit, {40, 18, 165, 14}, {}},
    {IDC_REPLACE_BUTTON, Button, {208, 18, 38, 14}, "Replace"},
    {IDC_REPLACE_WITH_LABEL, RightLabel, {2, 39, 36, 8}, "With:"},
    {IDC_REPLACE_WITH, Edit, {40, 36, 165, 14}, {}},
    {IDC_REPLACE_TEXTS, GroupBox, {6, 57, 239, 68}, "Texts"},
    {IDC_REPLACE_FIRST_TEXT + 0, CheckBox, {15, 69, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 1, CheckBox, {120, 69, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 2, CheckBox, {15, 82, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 3, CheckBox, {120, 82, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 4, CheckBox, {15, 95, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 5, CheckBox, {120, 95, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 6, CheckBox, {15, 108, 90, 10}, {}},
    {IDC_REPLACE_FIRST_TEXT + 7, CheckBox, {120, 108, 90, 10}, {}},
    {IDC_REPLACE_OPTIONS, GroupBox, {6, 128, 239, 51}, "Options"},
    {IDC_REPLACE_FIRST_OPTION + 0, CheckBox, {15, 140, 90, 10}, {}},
    {IDC_REPLACE_FIRST_OPTION + 1, CheckBox, {120, 140, 90, 10}, {}},
    {IDC_REPLACE_FIRST_OPTION + 2, CheckBox, {15, 153, 90, 10}, {}},
    {IDC_PREVIEW_ONLY, CheckBox, {15, 166, 52, 10}, "Preview only"},
    {IDC_BACKUP, CheckBox, {120, 166, 36, 10}, "Backup", ShownBy::QtOnly},
    {IDC_BACKUP, CheckBox, {75, 166, 36, 10}, "Backup", ShownBy::WindowsOnly},
    {IDC_REPLACE_UNAVAILABLE,
     Label,
     {120, 155, 122, 20},
     "Not available with the Forms 6.0 library.",
     ShownBy::WindowsOnly},
};

// The drop lists' heights count their opened lists, so Type reaches from 40 to 118 and Name from
// 61 to 125, over the rows below them. This is no overlap while they are closed, and cutting the
// heights to the closed box would leave no room for the entries.
constexpr ControlLayout kTemplatePage[] = {
    {IDC_TEMPLATE_PATH_LABEL, Label, {4, 21, 34, 8}, "Template:"},
    {IDC_TEMPLATE_PATH, Edit, {40, 18, 165, 14}, {}},
    {IDC_TEMPLATE_OPEN, Button, {208, 18, 38, 14}, "Open"},
    {IDC_TEMPLATE_TYPE_LABEL, Label, {17, 42, 20, 8}, "Type:"},
    {IDC_TEMPLATE_TYPE, DropList, {40, 40, 165, 78}, {}},
    {IDC_TEMPLATE_NAME_LABEL, Label, {11, 63, 24, 8}, "Name:"},
    {IDC_TEMPLATE_NAME, DropList, {40, 61, 165, 64}, {}},
    {IDC_TEMPLATE_COPY_REF, Button, {208, 60, 38, 14}, "Copy/Ref"},
    {IDC_TEMPLATE_COPY, RadioButton, {44, 82, 32, 10}, "Copy"},
    {IDC_TEMPLATE_REFERENCE, RadioButton, {88, 82, 49, 10}, "Reference"},
    {IDC_TEMPLATE_OVERWRITE, CheckBox, {153, 82, 46, 10}, "Overwrite"},
    {IDC_PREVIEW_ONLY, CheckBox, {44, 98, 52, 10}, "Preview only"},
    {IDC_BACKUP, CheckBox, {104, 98, 36, 10}, "Backup"},
};

// Type, Name's label and the button have the same numbers as their counterparts on the Template
// page, so a row must be looked up through this page's layout. The Type list reaches down to 85
// when opened, over the Name box at 36.
constexpr ControlLayout kDestroyPage[] = {
    {IDC_DESTROY_TYPE_LABEL, Label, {17, 20, 20, 8}, "Type:"},
    {IDC_DESTROY_TYPE, DropList, {40, 18, 165, 67}, {}},
    {IDC_DESTROY_NAME_LABEL, Label, {14, 39, 24, 8}, "Name:"},
    {IDC_DESTROY_NAME, Edit, {40, 36, 165, 14}, {}},
    {IDC_DESTROY_BUTTON, Button, {208, 36, 38, 14}, "Destroy"},
    {IDC_PREVIEW_ONLY, CheckBox, {40, 56, 52, 10}, "Preview only"},
    {IDC_BACKUP, CheckBox, {100, 56, 36, 10}, "Backup"},
};

// The page is a row taller than the others, for "Full comparison" above its button.
constexpr ControlLayout kComparePage[] = {
    {IDC_COMPARE_FORM_A_LABEL, Label, {11, 22, 26, 8}, "Form A:"},
    {IDC_COMPARE_FORM_A, Edit, {40, 18, 165, 14}, {}},
    {IDC_COMPARE_OPEN_A, Button, {208, 18, 38, 14}, "Open"},
    {IDC_COMPARE_FORM_B_LABEL, Label, {11, 40, 26, 8}, "Form B:"},
    {IDC_COMPARE_FORM_B, Edit, {40, 36, 165, 14}, {}},
    {IDC_COMPARE_OPEN_B, Button, {208, 36, 38, 14}, "Open"},
    {IDC_COMPARE_FULL, CheckBox, {40, 56, 70, 10}, "Full comparison"},
    {IDC_COMPARE_BUTTON, Button, {102, 75, 50, 14}, "Compare"},
};

// The right-aligned label ends at 9 + 28 = 37, 3 units before its box at 40.
constexpr ControlLayout kSettingsPage[] = {
    {IDC_SETTINGS_LOG_FILE_LABEL, RightLabel, {9, 20, 28, 8}, "Log File:"},
    {IDC_SETTINGS_LOG_FILE, Edit, {40, 18, 165, 14}, {}},
};

// "Save as HTML" is written as each program writes an ellipsis.
constexpr ControlLayout kResultsWindow[] = {
    {IDC_OK_BUTTON, Button, {361, 7, 50, 14}, "Ok"},
    {ID_FILE_PRINT, Button, {13, 8, 50, 14}, "Print"},
    {ID_FILE_PAGE_SETUP, Button, {67, 8, 50, 14}, "Page Setup"},
    {IDC_RESULTS_SAVE_HTML, Button, {121, 8, 64, 14}, {}},
    {IDC_RESULTS_TEXT, TextBox, {7, 25, 404, 213}, {}},
};

}  // namespace

// Decides between rows that share a number. The Replace page has two Backup rows: Qt takes the one
// at x 120, and Windows the one at x 75, which clears the notice that starts at 120.
bool ControlLayout::shownIn(DesktopProgram program) const {
  switch (shownBy) {
    case ShownBy::QtOnly:
      return program == DesktopProgram::Qt;
    case ShownBy::WindowsOnly:
      return program == DesktopProgram::Windows;
    case ShownBy::Both:
      break;
  }
  return true;
}

// The first row with this number that the program shows wins, so two rows may share a number only
// if no program shows both. Testing the number alone would give Windows the Qt place of Backup,
// whose row comes first.
const ControlLayout& DialogLayout::control(int id, DesktopProgram program) const {
  for (const ControlLayout& row : controls)
    if (row.id == id && row.shownIn(program)) return row;
  // A row that belongs to the other program ends here too: asking for IDC_REPLACE_UNAVAILABLE as
  // Qt throws, though the table has the row.
  throw std::out_of_range("dialog " + std::to_string(templateId) + " lays out no control " +
                          std::to_string(id));
}

// Each entry holds a view of its table above, not a copy, so those tables must have static
// storage. The size is the dialog's own and is not worked out from its controls: a control moved
// outward may need a larger one here. Compare is 200 high where the other pages are 186, and all
// the pages are 252 wide. A new dialog also changes the count of 9, here and in the header.
const std::array<DialogLayout, 9> kDialogLayouts = {{
    {IDD_TORVANE_FORM, {}, 420, 233, kMainView},
    {IDD_PAGE_FIND, "Find", 252, 186, kFindPage},
    {IDD_PAGE_REPLACE, "Replace", 252, 186, kReplacePage},
    {IDD_PAGE_TEMPLATE, "Template", 252, 186, kTemplatePage},
    {IDD_PAGE_DESTROY, "Destroy", 252, 186, kDestroyPage},
    {IDD_PAGE_COMPARE, "Compare", 252, 200, kComparePage},
    {IDD_PAGE_SETTINGS, "Settings", 252, 186, kSettingsPage},
    {IDD_RESULTS, "Torvane Results", 418, 245, kResultsWindow},
    {IDD_ABOUTBOX, "About Torvane", 218, 103, kAboutBox},
}};

// Template numbers have gaps, such as 106 to 130, so the table is searched rather than indexed.
// The search also leaves callers independent of the order of the entries.
const DialogLayout& dialogLayout(int templateId) {
  for (const DialogLayout& layout : kDialogLayouts)
    if (layout.templateId == templateId) return layout;
  // An unknown number is an error in the calling code, so it throws rather than returning an empty
  // layout that would show a blank dialog.
  throw std::out_of_range("no layout of dialog " + std::to_string(templateId));
}

}  // namespace torvane
