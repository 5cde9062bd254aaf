/*
 * Compares a built window with its template's rows in both directions. The first pass starts from
 * the window's direct children and looks for a row for each placed control; the second starts from
 * the rows and looks for exactly one control each, then checks its kind, caption and top.
 * DialogBuilder::placedAt links the two, giving the id and rectangle a child was placed with.
 */
#include "LayoutCheck.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <ostream>

#include "shell/DialogBuilder.h"
#include "workspace/DialogLayout.h"

namespace torvane {

// A place as failures show it.
void PrintTo(const DialogRect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << " x " << rect.height;
}

}  // namespace torvane

namespace torvane::testing {

namespace {

// Decides by Qt class, and subclasses pass too. Label, RightLabel and Icon all come down to
// QLabel, so a mix-up among these three is not noticed here.
bool isOfKind(const QWidget& control, ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::RightLabel:
    case ControlKind::Icon:
      return qobject_cast<const QLabel*>(&control) != nullptr;
    case ControlKind::Edit:
      return qobject_cast<const QLineEdit*>(&control) != nullptr;
    case ControlKind::Button:
      return qobject_cast<const QPushButton*>(&control) != nullptr;
    case ControlKind::CheckBox:
      return qobject_cast<const QCheckBox*>(&control) != nullptr;
    case ControlKind::RadioButton:
      return qobject_cast<const QRadioButton*>(&control) != nullptr;
    case ControlKind::GroupBox:
      return qobject_cast<const QGroupBox*>(&control) != nullptr;
    case ControlKind::DropList:
      return qobject_cast<const QComboBox*>(&control) != nullptr;
    case ControlKind::List:
      return qobject_cast<const QListWidget*>(&control) != nullptr;
    case ControlKind::TextBox:
      return qobject_cast<const QPlainTextEdit*>(&control) != nullptr;
    case ControlKind::Placeholder:
      return true;  // whatever window takes the place
  }
  return false;
}

// The caption as the table writes it, without the letter that the page's mnemonics mark.
QString captionOf(const QWidget& control) {
  // The three classes exclude each other, so at most one assignment takes effect, and any other
  // control gives an empty caption. Every ampersand goes: "&Find" gives "Find".
  QString caption;
  if (const auto* label = qobject_cast<const QLabel*>(&control)) caption = label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) caption = button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) caption = group->title();
  return caption.remove('&');
}

}  // namespace

void expectLaidOutAsTheTable(const QWidget& window, int templateId) {
  const DialogLayout& layout = dialogLayout(templateId);
  for (const QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (const auto at = DialogBuilder::placedAt(*child)) {
      // Stays null when the id belongs to no row shown in the Qt program, for instance one that
      // only the Windows program shows.
      const ControlLayout* row = nullptr;
      for (const ControlLayout& candidate : layout.controls)
        if (candidate.id == at->first && candidate.shownIn(DesktopProgram::Qt)) row = &candidate;
      EXPECT_NE(row, nullptr) << "control " << at->first << " has no row of its own in dialog " << templateId;
    }

  const DialogUnits units(window.font());
  for (const ControlLayout& row : layout.controls) {
    if (!row.shownIn(DesktopProgram::Qt)) continue;
    SCOPED_TRACE("dialog " + std::to_string(templateId) + ", control " + std::to_string(row.id));
    const QWidget* control = nullptr;
    // The search goes on after a match, so that a control built twice gives 2 and fails.
    int found = 0;
    for (const QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (const auto at = DialogBuilder::placedAt(*child); at && at->first == row.id) {
        control = child;
        ++found;
        EXPECT_EQ(at->second, row.rect);
      }
    // Must stop here when the control is absent, since the checks below dereference it. The
    // assertion leaves this function, so later rows go unchecked, but the calling test carries on.
    ASSERT_EQ(found, 1);
    EXPECT_TRUE(isOfKind(*control, row.kind)) << control->metaObject()->className();
    if (!row.caption.empty()) {
      EXPECT_EQ(captionOf(*control).toStdString(), std::string(row.caption));
    }
    // Columns move right of wider captions and labels centre on their boxes, but every other
    // control keeps its row's top in the window's own dialog units.
    if (row.kind != ControlKind::Label && row.kind != ControlKind::RightLabel) {
      EXPECT_EQ(control->y(), units.y(row.rect.y));
    }
  }
}

}  // namespace torvane::testing
