#pragma once

#include <QWidget>

namespace torvane::testing {

// Expects every control that the Qt program shows of the template's layout among the window's
// own children, once, placed at its row in dialog units and of its row's kind and caption, and no
// control placed at a row that the table does not give it.
void expectLaidOutAsTheTable(const QWidget& window, int templateId);

}  // namespace torvane::testing
