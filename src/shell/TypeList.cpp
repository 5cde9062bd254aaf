/*
 * Fills the list from kObjectTypes and finds a type again by parsing the entry's text, so the
 * result does not depend on the entries' order.
 */
#include "shell/TypeList.h"

#include <QComboBox>
#include <string>

#include "shell/ComboListControl.h"
#include "shell/TextConversion.h"

namespace torvane {

void fillTypeList(QComboBox& list) {
  ComboListControl entries(list, false);
  entries.clearEntries();
  for (const ObjectTypeRow& type : kObjectTypes) entries.addEntry(std::string(type.word));
}

std::optional<ObjectType> typeAt(const QComboBox& list, int index) {
  // Qt reports -1 as the current index when nothing is selected.
  if (index < 0) return std::nullopt;
  return parseObjectType(toCore(list.itemText(index)));
}

}  // namespace torvane
