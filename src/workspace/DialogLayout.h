#pragma once

#include <array>
#include <span>
#include <string_view>

#include "workspace/DialogIds.h"

namespace torvane {

// A control's place in a dialog template, in dialog units of the template's font.
struct DialogRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const DialogRect&) const = default;
};

// The two desktop programs that lay their windows out from the table.
enum class DesktopProgram { Qt, Windows };

// Which programs show a row: most rows both; a row of one program's own is a deliberate
// difference between them.
enum class ShownBy { Both, QtOnly, WindowsOnly };

enum class ControlKind {
  Label,
  RightLabel,  // right-aligned, next to the box it names
  Edit,
  Button,
  CheckBox,
  RadioButton,
  GroupBox,
  DropList,  // the height includes the opened list
  List,
  Icon,  // a picture that keeps its own size: only the place is laid out
  TextBox,
  Placeholder,  // an empty place that another window takes
};

struct ControlLayout {
  int id;
  ControlKind kind;
  DialogRect rect;
  // Empty where the page's own logic names the control, or it has no caption.
  std::string_view caption;
  ShownBy shownBy = ShownBy::Both;

  bool shownIn(DesktopProgram program) const;
};

struct DialogLayout {
  int templateId;
  std::string_view caption;  // a page's tab label
  int width;
  int height;
  std::span<const ControlLayout> controls;

  // The row of the control as the program shows it; throws std::out_of_range when it has none.
  const ControlLayout& control(int id, DesktopProgram program) const;
};

// The main view, the six pages, the results window and the About box.
extern const std::array<DialogLayout, 9> kDialogLayouts;

// Throws std::out_of_range for a template that the table does not hold.
const DialogLayout& dialogLayout(int templateId);

}  // namespace torvane
