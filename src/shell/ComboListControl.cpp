#include "shell/ComboListControl.h"

#include <QComboBox>

#include "shell/TextConversion.h"
#include "ui/UpperCase.h"

namespace torvane {

ComboListControl::ComboListControl(QComboBox& combo, bool upperCase) : combo_(combo), upperCase_(upperCase) {}

void ComboListControl::clearEntries() { combo_.clear(); }

void ComboListControl::addEntry(const std::string& entry) {
  const QString text = fromCore(upperCase_ ? upperCased(entry) : entry);
  int index = 0;
  while (index < combo_.count() && QString::compare(combo_.itemText(index), text, Qt::CaseInsensitive) <= 0)
    ++index;
  const int selected = combo_.currentIndex();
  combo_.insertItem(index, text);
  // The combo box selects the first entry added to an empty list; a list box would not.
  if (selected < 0) combo_.setCurrentIndex(-1);
}

}  // namespace torvane
