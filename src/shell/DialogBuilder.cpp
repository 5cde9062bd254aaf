#include "shell/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <algorithm>
#include <map>

#include "shell/UpperCaseValidator.h"

namespace torvane {

namespace {

// The closed height of a drop-down list and the height of one of its entries.
constexpr int kDropListClosedHeight = 14;
constexpr int kDropListEntryHeight = 8;
// Where a control keeps the row it was placed at.
constexpr const char* kControlProperty = "torvaneControl";
constexpr const char* kRectProperty = "torvaneTemplateRect";
// The least room between a caption and the next column or the frame's edge.
constexpr int kColumnGap = 4;

QString captionOf(const ControlLayout& row) {
  return QString::fromLatin1(row.caption.data(), static_cast<int>(row.caption.size()));
}

bool hasCaption(const QWidget& control) {
  return qobject_cast<const QCheckBox*>(&control) != nullptr ||
         qobject_cast<const QRadioButton*>(&control) != nullptr;
}

}  // namespace

DialogBuilder::DialogBuilder(QWidget& parent, const DialogLayout& layout)
    : parent_(parent), layout_(layout), units_(parent.font()) {}

const ControlLayout& DialogBuilder::row(int id) const { return layout_.control(id, DesktopProgram::Qt); }

void DialogBuilder::place(QWidget& control, int id) const {
  const ControlLayout& placed = row(id);
  const DialogRect& rect = placed.rect;
  control.setProperty(kControlProperty, id);
  control.setProperty(kRectProperty, QRect(rect.x, rect.y, rect.width, rect.height));
  if (placed.kind == ControlKind::Icon) {
    control.move(units_.x(rect.x), units_.y(rect.y));
    return;
  }
  QRect area = units_.rect(rect.x, rect.y, rect.width,
                           placed.kind == ControlKind::DropList ? kDropListClosedHeight : rect.height);
  if (hasCaption(control)) area.setWidth(std::max(area.width(), control.sizeHint().width()));
  control.setGeometry(area);
}

std::optional<std::pair<int, DialogRect>> DialogBuilder::placedAt(const QWidget& control) {
  const QVariant id = control.property(kControlProperty);
  if (!id.isValid()) return std::nullopt;
  const QRect rect = control.property(kRectProperty).toRect();
  return std::pair{id.toInt(), DialogRect{rect.x(), rect.y(), rect.width(), rect.height()}};
}

QLabel* DialogBuilder::label(int id, const QString& text) const {
  auto* label = new QLabel(text, &parent_);
  label->setTextFormat(Qt::PlainText);
  const bool rightAligned = row(id).kind == ControlKind::RightLabel;
  label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  place(*label, id);
  QRect area = label->geometry();
  const int needed = label->sizeHint().width();
  // A right-aligned label keeps its right edge, next to the box that it names.
  if (needed > area.width()) {
    if (rightAligned)
      area.setLeft(area.right() + 1 - needed);
    else
      area.setWidth(needed);
  }
  area.setHeight(std::max(area.height(), label->sizeHint().height()));
  label->setGeometry(area);
  return label;
}

QLabel* DialogBuilder::boxLabel(int id, QWidget& box) const {
  QLabel* named = label(id, captionOf(row(id)));
  QRect area = named->geometry();
  area.moveTop(box.geometry().center().y() - area.height() / 2);
  named->setGeometry(area);
  named->setBuddy(&box);
  return named;
}

QLineEdit* DialogBuilder::edit(int id, int maxLength, bool upperCase) const {
  auto* edit = new QLineEdit(&parent_);
  edit->setMaxLength(maxLength);
  if (upperCase) edit->setValidator(new UpperCaseValidator(edit));
  place(*edit, id);
  return edit;
}

QCheckBox* DialogBuilder::checkBox(int id) const { return checkBox(id, captionOf(row(id))); }

QCheckBox* DialogBuilder::checkBox(int id, const QString& caption) const {
  auto* box = new QCheckBox(caption, &parent_);
  place(*box, id);
  return box;
}

QRadioButton* DialogBuilder::radioButton(int id) const {
  auto* button = new QRadioButton(captionOf(row(id)), &parent_);
  place(*button, id);
  return button;
}

QPushButton* DialogBuilder::button(int id) const { return button(id, captionOf(row(id))); }

QPushButton* DialogBuilder::button(int id, const QString& caption) const {
  auto* button = new QPushButton(caption, &parent_);
  button->setAutoDefault(false);
  place(*button, id);
  return button;
}

QGroupBox* DialogBuilder::groupBox(int id) const {
  auto* group = new QGroupBox(captionOf(row(id)), &parent_);
  // The title sits on the frame's top line, as the template draws it, in every style.
  group->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 0.6em; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: "
                     "6px; padding: 0 2px; }"));
  place(*group, id);
  group->lower();  // the controls it surrounds are its siblings and stay above it
  return group;
}

QComboBox* DialogBuilder::dropList(int id) const {
  auto* combo = new QComboBox(&parent_);
  combo->setMaxVisibleItems(
      std::max(1, (row(id).rect.height - kDropListClosedHeight) / kDropListEntryHeight));
  place(*combo, id);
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
