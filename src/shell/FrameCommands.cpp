/*
 * Holds the main window's commands as constant tables linked by command number. The texts stand
 * only in kCommandTexts, while the menu and toolbar tables give order and grouping, so a command
 * used there needs a row in the first table, found with commandText. The array sizes are part of
 * the types declared in the header and have to change together with the rows.
 */
#include "shell/FrameCommands.h"

namespace torvane {

// An ampersand marks the access key of a menu text. A row too many does not compile, but a row too
// few leaves a zeroed entry with null texts.
const std::array<CommandText, 13> kCommandTexts = {{
    {Command::ClearForms, "&New\tCtrl+N", "Clear Forms List", "Clear Forms List"},
    {Command::SelectForms, "&Open...\tCtrl+O", "Select Form(s)", "Select Form(s)"},
    {Command::RemoveForm, "&Remove", "Remove Form", "Remove Form"},
    {Command::Exit, "E&xit", "Exit Torvane", "Exit"},
    {Command::ViewLog, "&View Log", "View Log File", "View Log File"},
    {Command::HelpContents, "&Contents", "Help Contents", "Help Contents"},
    {Command::About, "&About Torvane...", "Display program information, version number and copyright",
     "About"},
    {Command::Undo, "&Undo\tCtrl+Z", "Undo the last action", "Undo"},
    {Command::Cut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard", "Cut"},
    {Command::Copy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard", "Copy"},
    {Command::Paste, "&Paste\tCtrl+V", "Insert Clipboard contents", "Paste"},
    {Command::ToggleToolbar, "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar"},
    {Command::ToggleStatusBar, "&Status Bar", "Show or hide the status bar", "Toggle StatusBar"},
}};

// Searches by number, so the order of the rows does not matter. Pass a command and not the 0 of a
// separator, which has no row and would get the texts of ClearForms.
const CommandText& commandText(int command) {
  for (const CommandText& text : kCommandTexts)
    if (text.command == command) return text;
  return kCommandTexts.front();  // unreachable: every command has a row
}

// Each row repeats its menu's title, and the rows of one menu stand together: the first six make
// up File, two of them separators.
const std::array<MenuItem, 17> kMenuItems = {{
    {"&File", Command::ClearForms},
    {"&File", Command::SelectForms},
    {"&File", 0},
    {"&File", Command::RemoveForm},
    {"&File", 0},
    {"&File", Command::Exit},
    {"&Edit", Command::Undo},
    {"&Edit", 0},
    {"&Edit", Command::Cut},
    {"&Edit", Command::Copy},
    {"&Edit", Command::Paste},
    {"&View", Command::ToggleToolbar},
    {"&View", Command::ToggleStatusBar},
    {"&View", Command::ViewLog},
    {"&Help", Command::HelpContents},
    {"&Help", 0},
    {"&Help", Command::About},
}};

// The seven entries are six buttons and one separator, which sets the last two buttons apart.
const std::array<int, 7> kToolbarButtons = {
    Command::ClearForms, Command::SelectForms,  Command::RemoveForm, Command::Exit, 0,
    Command::ViewLog,    Command::HelpContents,
};

}  // namespace torvane
