#pragma once

#include "ui/UserInterface.h"

class QDialog;

namespace torvane {

// The user-interface seam as the shell's own windows use it: they also run dialogs of their
// own, which must show the normal cursor even in the middle of an operation.
class ModalUserInterface : public UserInterface {
 public:
  // Runs a modal dialog with the normal cursor, even in the middle of an operation.
  virtual void runModal(QDialog& dialog) = 0;
};

}  // namespace torvane
