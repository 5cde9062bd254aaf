#pragma once

#include <optional>

#include "operation/ObjectTypes.h"

class QComboBox;

namespace torvane {

// Fills a "Type:" list with the thirteen object types, none selected.
void fillTypeList(QComboBox& list);

// The type of the list's entry at that index; none for no entry.
std::optional<ObjectType> typeAt(const QComboBox& list, int index);

}  // namespace torvane
