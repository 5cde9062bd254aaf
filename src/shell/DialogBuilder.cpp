#include "shell/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>

#include "shell/UpperCaseValidator.h"

namespace torvane {

namespace {

// The closed height of a drop-down list and the height of one of its entries.
constexpr int kDropListClosedHeight = 14;
constexpr int kDropListEntryHeight = 8;
// A label's height: one line of text.
constexpr int kLabelHeight = 8;
// The least room between a caption and the next column or the frame's edge.
constexpr int kColumnGap = 4;

bool hasCaption(const QWidget& control) {
  return qobject_cast<const QCheckBox*>(&control) != nullptr ||
         qobject_cast<const QRadioButton*>(&control) != nullptr;
}

}  // namespace

DialogBuilder::DialogBuilder(QWidget& parent) : parent_(parent), units_(parent.font()) {}

void DialogBuilder::place(QWidget& control, int x, int y, int width, int height) const {
  QRect area = units_.rect(x, y, width, height);
  if (hasCaption(control)) area.setWidth(std::max(area.width(), control.sizeHint().width()));
  control.setGeometry(area);
}

QLabel* DialogBuilder::label(const QString& text, int x, int y, int width, Qt::Alignment alignment) const {
  auto* label = new QLabel(text, &parent_);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QRect area = units_.rect(x, y, width, kLabelHeight);
  const int needed = label->sizeHint().width();
  // A right-aligned label keeps its right edge, next to the box that it names.
  if (needed > area.width()) {
    if (alignment & Qt::AlignRight)
      area.setLeft(area.right() + 1 - needed);
    else
      area.setWidth(needed);
  }
  area.setHeight(std::max(area.height(), label->sizeHint().height()));
  label->setGeometry(area);
  return label;
}

QLabel* DialogBuilder::boxLabel(const QString& text, int x, QWidget& box, int width,
                                Qt::Alignment alignment) const {
  QLabel* named = label(text, x, 0, width, alignment);
  QRect area = named->geometry();
  area.moveTop(box.geometry().center().y() - area.height() / 2);
  named->setGeometry(area);
  named->setBuddy(&box);
  return named;
}

QLineEdit* DialogBuilder::edit(int x, int y, int width, int height, int maxLength, bool upperCase) const {
  auto* edit = new QLineEdit(&parent_);
  edit->setMaxLength(maxLength);
  if (upperCase) edit->setValidator(new UpperCaseValidator(edit));
  place(*edit, x, y, width, height);
  return edit;
}

QCheckBox* DialogBuilder::checkBox(const QString& text, int x, int y, int width, int height) const {
  auto* box = new QCheckBox(text, &parent_);
  place(*box, x, y, width, height);
  return box;
}

QRadioButton* DialogBuilder::radioButton(const QString& text, int x, int y, int width, int height) const {
  auto* button = new QRadioButton(text, &parent_);
  place(*button, x, y, width, height);
  return button;
}

QPushButton* DialogBuilder::button(const QString& text, int x, int y, int width, int height) const {
  auto* button = new QPushButton(text, &parent_);
  button->setAutoDefault(false);
  place(*button, x, y, width, height);
  return button;
}

QGroupBox* DialogBuilder::groupBox(const QString& text, int x, int y, int width, int height) const {
  auto* group = new QGroupBox(text, &parent_);
  // The title sits on the frame's top line, as the template draws it, in every style.
  group->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 0.6em; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: "
                     "6px; padding: 0 2px; }"));
  place(*group, x, y, width, height);
  group->lower();  // the controls it surrounds are its siblings and stay above it
  return group;
}

QComboBox* DialogBuilder::dropList(int x, int y, int width, int height) const {
  auto* combo = new QComboBox(&parent_);
  combo->setMaxVisibleItems(std::max(1, (height - kDropListClosedHeight) / kDropListEntryHeight));
  place(*combo, x, y, width, kDropListClosedHeight);
  return combo;
}

void DialogBuilder::spreadColumns(const std::vector<QWidget*>& controls,
                                  const std::vector<QGroupBox*>& frames) const {
  std::map<int, std::vector<QWidget*>> columns;
  for (QWidget* control : controls)
    if (!control->isHidden()) columns[control->x()].push_back(control);
  const int gap = units_.x(kColumnGap);
  int shift = 0;
  int right = 0;  // past the widest caption so far
  for (const auto& [left, column] : columns) {
    const int moved = std::max(left + shift, right == 0 ? left : right + gap);
    shift = moved - left;
    for (QWidget* control : column) {
      control->move(moved, control->y());
      right = std::max(right, control->geometry().right() + 1);
    }
  }
  // A frame's line lies on its right edge, a gap beyond the last caption.
  for (QGroupBox* frame : frames) {
    const QRect area = frame->geometry();
    if (area.right() < right + gap) frame->resize(right + gap - area.left() + 1, area.height());
  }
}

}  // namespace torvane
