// Each dialog template of the desktop program's resources, read as the resource holds it, against
// the layout table that the Qt program builds its windows from: the template's size and caption,
// every control at its row's place in dialog units, of its row's kind and caption, and no control
// that the table does not give the template.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "replace/ReplaceTargets.h"
#include "workspace/DialogLayout.h"
#include "workspace/Pages.h"

namespace torvane {

// A place as failures show it.
void PrintTo(const DialogRect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << " x " << rect.height;
}

}  // namespace torvane

namespace torvane::win32::testing {
namespace {

// A control of a dialog template, as the resource holds it.
struct TemplateControl {
  int id;
  std::string windowClass;  // in lower case
  DWORD style;
  DialogRect rect;
  std::string caption;
};

struct DialogTemplate {
  DialogRect size;
  std::string caption;
  std::vector<TemplateControl> controls;
};

// Reads an extended dialog template, laid out in 16-bit words with each control on a 32-bit
// boundary.
class TemplateReader {
 public:
  explicit TemplateReader(const BYTE* start) : start_(start), at_(start) {}

  WORD word() { return take<WORD>(); }
  DWORD doubleWord() { return take<DWORD>(); }
  DialogRect rect() {
    const auto x = take<SHORT>(), y = take<SHORT>(), width = take<SHORT>(), height = take<SHORT>();
    return {x, y, width, height};
  }
  // A name or a number: a number is 0xFFFF and the number; a name ends at a zero word.
  std::string nameOrNumber() {
    if (peek() == 0xFFFF) {
      word();
      return std::to_string(word());
    }
    std::string text;
    for (WORD c = word(); c != 0; c = word()) text += c < 0x80 ? static_cast<char>(c) : '?';
    return text;
  }
  void skip(std::size_t bytes) { at_ += bytes; }
  void alignToDoubleWord() { at_ = start_ + (static_cast<std::size_t>(at_ - start_) + 3) / 4 * 4; }

 private:
  template <typename T>
  T take() {
    T value;
    std::memcpy(&value, at_, sizeof(T));
    at_ += sizeof(T);
    return value;
  }
  WORD peek() const {
    WORD value;
    std::memcpy(&value, at_, sizeof(WORD));
    return value;
  }

  const BYTE* start_;
  const BYTE* at_;
};

// The predefined window classes, which a template names by number.
std::string className(const std::string& named) {
  static const std::map<std::string, std::string> kPredefined = {
      {"128", "button"}, {"129", "edit"}, {"130", "static"}, {"131", "listbox"}, {"133", "combobox"}};
  const auto found = kPredefined.find(named);
  std::string name = found != kPredefined.end() ? found->second : named;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

DialogTemplate readTemplate(int templateId) {
  HMODULE program = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5));  // RT_DIALOG
  if (found == nullptr) return {};
  TemplateReader read(static_cast<const BYTE*>(LockResource(LoadResource(program, found))));
  DialogTemplate dialog;
  const WORD version = read.word(), signature = read.word();
  if (version != 1 || signature != 0xFFFF) return {};  // not an extended template
  read.doubleWord();                                   // help
  read.doubleWord();                                   // extended style
  const DWORD style = read.doubleWord();
  const WORD count = read.word();
  dialog.size = read.rect();
  read.nameOrNumber();  // menu
  read.nameOrNumber();  // class
  dialog.caption = read.nameOrNumber();
  if ((style & DS_SETFONT) != 0) {
    read.word();   // points
    read.word();   // weight
    read.skip(2);  // italic, character set
    read.nameOrNumber();
  }
  for (WORD i = 0; i < count; ++i) {
    read.alignToDoubleWord();
    TemplateControl control{};
    read.doubleWord();  // help
    read.doubleWord();  // extended style
    control.style = read.doubleWord();
    control.rect = read.rect();
    control.id = static_cast<int>(static_cast<LONG>(read.doubleWord()));
    control.windowClass = className(read.nameOrNumber());
    control.caption = read.nameOrNumber();
    read.skip(read.word());  // creation data
    dialog.controls.push_back(control);
  }
  return dialog;
}

// The window class and the style bits under the mask that a control of the kind has.
struct KindOfControl {
  ControlKind kind;
  const char* windowClass;
  DWORD styleMask;
  DWORD style;
};
constexpr std::array<KindOfControl, 12> kKindsOfControls = {{
    {ControlKind::Label, "static", SS_TYPEMASK, SS_LEFT},
    {ControlKind::RightLabel, "static", SS_TYPEMASK, SS_RIGHT},
    {ControlKind::Edit, "edit", 0, 0},
    {ControlKind::Button, "button", BS_TYPEMASK & ~BS_DEFPUSHBUTTON, BS_PUSHBUTTON},
    {ControlKind::CheckBox, "button", BS_TYPEMASK, BS_AUTOCHECKBOX},
    {ControlKind::RadioButton, "button", BS_TYPEMASK, BS_AUTORADIOBUTTON},
    {ControlKind::GroupBox, "button", BS_TYPEMASK, BS_GROUPBOX},
    {ControlKind::DropList, "combobox", CBS_DROPDOWNLIST, CBS_DROPDOWNLIST},
    {ControlKind::List, "listbox", 0, 0},
    {ControlKind::Icon, "static", SS_TYPEMASK, SS_ICON},
    {ControlKind::TextBox, "richedit50w", 0, 0},
    {ControlKind::Placeholder, "static", 0, 0},
}};

void expectOfKind(const TemplateControl& control, ControlKind kind) {
  for (const KindOfControl& of : kKindsOfControls) {
    if (of.kind != kind) continue;
    EXPECT_EQ(control.windowClass, of.windowClass);
    EXPECT_EQ(control.style & of.styleMask, of.style);
  }
}

// The caption of a box that the page's logic names rather than the table.
std::optional<std::string> logicsCaption(int templateId, int id) {
  if (templateId == IDD_PAGE_FIND)
    for (const FindBoxInfo& box : kFindBoxes)
      if (box.control == id) return box.caption;
  if (templateId == IDD_PAGE_REPLACE) {
    for (const ReplaceOptionBox& option : kReplaceOptions)
      if (option.control == id) return option.caption;
    const auto kinds = replacedTextKinds();
    const auto index = static_cast<std::size_t>(id - IDC_REPLACE_FIRST_TEXT);
    if (id >= IDC_REPLACE_FIRST_TEXT && index < kinds.size()) return std::string(kinds[index].box);
  }
  return std::nullopt;
}

TEST(LayoutTest, EveryTemplateHoldsTheTablesRowsForTheWindowsProgram) {
  for (const DialogLayout& layout : kDialogLayouts) {
    SCOPED_TRACE("dialog " + std::to_string(layout.templateId));
    const DialogTemplate dialog = readTemplate(layout.templateId);
    EXPECT_EQ(dialog.size, (DialogRect{0, 0, layout.width, layout.height}));
    EXPECT_EQ(dialog.caption, layout.caption);
    for (const ControlLayout& row : layout.controls) {
      if (!row.shownIn(DesktopProgram::Windows)) continue;
      SCOPED_TRACE("control " + std::to_string(row.id));
      const auto control = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                                        [&row](const TemplateControl& held) { return held.id == row.id; });
      ASSERT_NE(control, dialog.controls.end());
      EXPECT_EQ(control->rect, row.rect);
      expectOfKind(*control, row.kind);
      const std::optional<std::string> caption =
          row.caption.empty() ? logicsCaption(layout.templateId, row.id) : std::string(row.caption);
      if (caption.has_value()) {
        EXPECT_EQ(control->caption, *caption);
      }
    }
    for (const TemplateControl& control : dialog.controls)
      EXPECT_NO_THROW(layout.control(control.id, DesktopProgram::Windows)) << "control " << control.id;
  }
}

}  // namespace
}  // namespace torvane::win32::testing
