// The identifiers of the desktop programs' dialog templates and of their controls, which both
// programs and the layout table share; the Windows program's resource script includes them too,
// so this header holds only definitions that a resource compiler reads. The templates' and
// controls' numbers are those the Qt program's pages follow; the controls that the pages gained
// since (the Replace page, the Full comparison box, the Comments box shown, Save as HTML, Preview
// only and Backup, and the labels that once had none) have numbers of their own.
#pragma once

// The dialog templates.
#define IDD_ABOUTBOX 100
#define IDD_TORVANE_FORM 101
#define IDD_PAGE_TEMPLATE 102
#define IDD_PAGE_SETTINGS 103
#define IDD_PAGE_FIND 104
#define IDD_PAGE_DESTROY 105
#define IDD_PAGE_REPLACE 106
#define IDD_RESULTS 130
#define IDD_PAGE_COMPARE 135

// A dialog's OK button, numbered as Windows numbers it.
#define IDC_OK_BUTTON 1

// The results window's buttons, which send the commands of the same numbers.
#define ID_FILE_PAGE_SETUP 57606
#define ID_FILE_PRINT 57607

// The module-list view.
#define IDC_MODULE_LIST 1016
#define IDC_SHEET_PLACE 1037

// The About box.
#define IDC_VERSION_LINE 1006
#define IDC_ABOUT_ICON 1007

// The Find page.
#define IDC_FIND_SEARCH_LABEL 1000
#define IDC_FIND_TEXT 1001
#define IDC_FIND_WHERE 1002
#define IDC_FIND_PU_TEXT 1003
#define IDC_FIND_TRIGGER_TEXT 1004
#define IDC_FIND_COMMENTS 1005
#define IDC_FIND_PU_NAME 1006
#define IDC_FIND_TRIGGER_NAME 1007
#define IDC_FIND_SELECT_ALL 1008
#define IDC_FIND_ALERTS 1009
#define IDC_FIND_SEARCH 1010
#define IDC_FIND_WINDOWS 1012
#define IDC_FIND_VISUAL_ATTRIBUTES 1013
#define IDC_FIND_CANVAS 1014
#define IDC_FIND_ATTACHED_LIBRARY 1015
#define IDC_FIND_EDITORS 1017
#define IDC_FIND_LOV 1018
#define IDC_FIND_RECORD_GROUPS 1019
#define IDC_FIND_BLOCKS 1020
#define IDC_FIND_PLSQL_CODE 1021
#define IDC_FIND_IS_REFERENCED 1022
#define IDC_FIND_ITEMS 1023
#define IDC_FIND_DISPLAY 1024

// The Template page.
#define IDC_TEMPLATE_OPEN 1021
#define IDC_TEMPLATE_TYPE 1026
#define IDC_TEMPLATE_TYPE_LABEL 1027
#define IDC_TEMPLATE_NAME_LABEL 1029
#define IDC_TEMPLATE_PATH 1030
#define IDC_TEMPLATE_PATH_LABEL 1031
#define IDC_TEMPLATE_COPY_REF 1032
#define IDC_TEMPLATE_REFERENCE 1033
#define IDC_TEMPLATE_COPY 1034
#define IDC_TEMPLATE_NAME 1036
#define IDC_TEMPLATE_OVERWRITE 1038

// The Destroy page: its labels numbered as the Template page's.
#define IDC_DESTROY_BUTTON 1021
#define IDC_DESTROY_TYPE 1026
#define IDC_DESTROY_TYPE_LABEL 1027
#define IDC_DESTROY_NAME_LABEL 1029
#define IDC_DESTROY_NAME 1039

// The Compare page.
#define IDC_COMPARE_FORM_A 1008
#define IDC_COMPARE_FORM_B 1009
#define IDC_COMPARE_OPEN_A 1010
#define IDC_COMPARE_OPEN_B 1011
#define IDC_COMPARE_BUTTON 1012
#define IDC_COMPARE_FULL 1013
#define IDC_COMPARE_FORM_A_LABEL 1014
#define IDC_COMPARE_FORM_B_LABEL 1015

// The Settings page.
#define IDC_SETTINGS_LOG_FILE 1040
#define IDC_SETTINGS_LOG_FILE_LABEL 1043

// Preview only and Backup, on the Replace, Template and Destroy pages.
#define IDC_PREVIEW_ONLY 1041
#define IDC_BACKUP 1042

// The Replace page: its boxes of texts and options are numbered in order from the first.
#define IDC_REPLACE_TEXT 1050
#define IDC_REPLACE_WITH 1051
#define IDC_REPLACE_BUTTON 1052
#define IDC_REPLACE_UNAVAILABLE 1053
#define IDC_REPLACE_TEXT_LABEL 1054
#define IDC_REPLACE_WITH_LABEL 1055
#define IDC_REPLACE_TEXTS 1056
#define IDC_REPLACE_OPTIONS 1057
#define IDC_REPLACE_FIRST_TEXT 1060
#define IDC_REPLACE_FIRST_OPTION 1070

// The results window.
#define IDC_RESULTS_TEXT 1016
#define IDC_RESULTS_SAVE_HTML 1017
