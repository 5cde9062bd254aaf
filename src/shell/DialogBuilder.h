#pragma once

#include <QString>
#include <Qt>
#include <vector>

#include "shell/DialogUnits.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace torvane {

// Places the controls of a dialog template on a widget, positions and sizes in dialog
// units of the widget's font, so that the arrangement holds at any font size.
class DialogBuilder {
 public:
  explicit DialogBuilder(QWidget& parent);

  const DialogUnits& units() const { return units_; }

  // Places a control; a caption never gets less room than it needs.
  void place(QWidget& control, int x, int y, int width, int height) const;

  // A width of 0 fits the label to its text.
  QLabel* label(const QString& text, int x, int y, int width = 0,
                Qt::Alignment alignment = Qt::AlignLeft) const;
  // The label of a box, its text centred on the box's height and the box its buddy, which
  // Alt and the label's letter give the focus.
  QLabel* boxLabel(const QString& text, int x, QWidget& box, int width = 0,
                   Qt::Alignment alignment = Qt::AlignLeft) const;
  QLineEdit* edit(int x, int y, int width, int height, int maxLength, bool upperCase = false) const;
  QCheckBox* checkBox(const QString& text, int x, int y, int width, int height) const;
  QRadioButton* radioButton(const QString& text, int x, int y, int width, int height) const;
  QPushButton* button(const QString& text, int x, int y, int width, int height) const;
  QGroupBox* groupBox(const QString& text, int x, int y, int width, int height) const;
  // The height includes the opened list, as in the template.
  QComboBox* dropList(int x, int y, int width, int height) const;

  // Where captions are wider in this font than in the template's, moves each column of
  // controls (those that share a left edge) right of the widest caption before it, and widens
  // the frames to hold the last column. Hidden controls take no room.
  void spreadColumns(const std::vector<QWidget*>& controls, const std::vector<QGroupBox*>& frames) const;

 private:
  QWidget& parent_;
  DialogUnits units_;
};

}  // namespace torvane
