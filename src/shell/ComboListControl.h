#pragma once

#include "ui/UserInterface.h"

class QComboBox;

namespace torvane {

// A drop-down list that keeps its entries sorted without regard to case, optionally
// showing them in upper case, and selects nothing when entries are added.
class ComboListControl : public ListControl {
 public:
  ComboListControl(QComboBox& combo, bool upperCase);

  void clearEntries() override;
  void addEntry(const std::string& entry) override;

 private:
  QComboBox& combo_;
  bool upperCase_;
};

}  // namespace torvane
