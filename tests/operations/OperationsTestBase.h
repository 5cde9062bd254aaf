#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/store/ModuleStore.h"
#include "operation/CommandEnvironment.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane::testing {

// A temp dir with copies of the fixture modules, the module store, a recording user
// interface and the log path "Torvane.log" in the temp dir.
class OperationsTest : public ::testing::Test {
 protected:
  OperationsTest();

  // Copies the fixture into the temp dir, under another name when one is given.
  std::string fixture(const std::string& name, const std::string& as = "");
  std::string logText() const { return readFile(logPath); }
  static std::string header(const std::string& path) { return "\nFORM ===> " + path + "\n\n"; }
  // The message texts shown, as "caption: text".
  std::vector<std::string> messageTexts() const;
  // The one message shown is the page's confirmation with that text, Cancel its default.
  void expectOneConfirmation(const std::string& text) const;

  TempDir dir;
  ModuleStore store;
  RecordingUserInterface ui;
  ResultsWindow results{ui};
  std::string logPath;
  CommandEnvironment env{store, ui, results, ""};
};

}  // namespace torvane::testing
