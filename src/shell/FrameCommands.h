#pragma once

#include <array>

namespace torvane {

// The main window's command numbers.
namespace Command {
inline constexpr int ClearForms = 57600;
inline constexpr int SelectForms = 57601;
inline constexpr int RemoveForm = 32778;
inline constexpr int Exit = 57665;
inline constexpr int ViewLog = 32772;
inline constexpr int HelpContents = 57671;
inline constexpr int About = 57664;
inline constexpr int Undo = 57643;
inline constexpr int Cut = 57635;
inline constexpr int Copy = 57634;
inline constexpr int Paste = 57637;
inline constexpr int ToggleToolbar = 59392;
inline constexpr int ToggleStatusBar = 59393;
}  // namespace Command

struct CommandText {
  int command;
  const char* menuText;  // a shortcut's text follows a tab
  const char* prompt;    // shown in pane 0 while the item or button is highlighted
  const char* tooltip;
};

extern const std::array<CommandText, 13> kCommandTexts;
const CommandText& commandText(int command);

// The menu bar, menu by menu; command 0 is a separator.
struct MenuItem {
  const char* menu;
  int command;
};

extern const std::array<MenuItem, 17> kMenuItems;

// The toolbar's buttons, left to right; 0 is a separator.
extern const std::array<int, 7> kToolbarButtons;

}  // namespace torvane
