#pragma once

class QComboBox;

namespace torvane {

// Fills a "Type:" list with the thirteen object types, none selected.
void fillTypeList(QComboBox& list);

}  // namespace torvane
