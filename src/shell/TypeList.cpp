/*
 * Empties the list, then adds the text of each entry of kObjectTypes in table order through
 * ComboListControl.
 */
#include "shell/TypeList.h"

#include <QComboBox>
#include <string>

#include "operation/ObjectTypes.h"
#include "shell/ComboListControl.h"

namespace torvane {

void fillTypeList(QComboBox& list) {
  ComboListControl entries(list, false);
  entries.clearEntries();
  for (const ObjectType& type : kObjectTypes) entries.addEntry(std::string(type.text));
}

}  // namespace torvane
