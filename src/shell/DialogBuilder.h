#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "shell/DialogUnits.h"
#include "workspace/DialogLayout.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvane {

// Places the controls of a dialog template on a widget, each at its row of the layout table, in
// dialog units of the widget's font, so that the arrangement holds at any font size.
class DialogBuilder {
 public:
  DialogBuilder(QWidget& parent, const DialogLayout& layout);

  const DialogUnits& units() const { return units_; }
  const DialogLayout& layout() const { return layout_; }
  // The control's row as this program shows it.
  const ControlLayout& row(int id) const;

  // Places a control at its row, and marks it with the row's place; a caption never gets less
  // room than it needs, and an icon keeps its own size.
  void place(QWidget& control, int id) const;
  // The row that a control was placed at, if any: its identifier and place in the template.
  static std::optional<std::pair<int, DialogRect>> placedAt(const QWidget& control);

  // A left-aligned label grows to fit its text, a right-aligned one keeps its right edge.
  QLabel* label(int id, const QString& text) const;
  // The label of a box, its text centred on the box's height and the box its buddy, which
  // Alt and the label's letter give the focus.
  QLabel* boxLabel(int id, QWidget& box) const;
  QLineEdit* edit(int id, int maxLength, bool upperCase = false) const;
  QCheckBox* checkBox(int id) const;
  // A box that the page's logic names.
  QCheckBox* checkBox(int id, const QString& caption) const;
  QRadioButton* radioButton(int id) const;
  QPushButton* button(int id) const;
  QPushButton* button(int id, const QString& caption) const;
  QGroupBox* groupBox(int id) const;
  // Closed, as high as a box; the row's height, which includes the opened list, sets how many
  // entries the list shows.
  QComboBox* dropList(int id) const;

  // Where captions are wider in this font than in the template's, moves each column of
  // controls (those that share a left edge) right of the widest caption before it, and widens
  // the frames to hold the last column. Hidden controls take no room.
  void spreadColumns(const std::vector<QWidget*>& controls, const std::vector<QGroupBox*>& frames) const;

 private:
  QWidget& parent_;
  const DialogLayout& layout_;
  DialogUnits units_;
};

}  // namespace torvane
