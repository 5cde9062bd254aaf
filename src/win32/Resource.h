// The identifiers of the Windows desktop program's own resources, shared by its resource script
// and its code: the menu, the accelerators, the commands and the prompts. Those of the dialog
// templates and their controls are the Qt program's too.
#pragma once

#include "workspace/DialogIds.h"

// The main frame's menu, accelerators and icon share one number.
#define IDR_MAINFRAME 128
#define IDS_SHEET_CAPTION 57344

// Commands, as the menu, the toolbar and the accelerators send them; Print and Page Setup, which
// the results window's buttons send too, are with the controls.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_HELP_CONTENTS 57671
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_VIEW_TOOLBAR 59392
#define ID_VIEW_STATUS_BAR 59393
#define ID_VIEW_LOG 32772
#define ID_FILE_REMOVE 32778
#define IDS_READY 57345  // the idle text of the status bar
#define IDS_CAP 59137
#define IDS_NUM 59138
#define IDS_SCRL 59139
