#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "destroy/DestroyCommand.h"
#include "forms/store/ModuleStore.h"
#include "operation/CommandEnvironment.h"
#include "report/ResultsWindow.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane::testing {

// The store with a seam between a form's load and its save, where a test makes happen what
// another program or run could do meanwhile.
class SeamStore : public ModuleStore {
 public:
  // Runs once, just before the next save.
  std::function<void()> beforeSave;

  int saveForm(ContextHandle context, ModuleHandle module) override {
    if (auto happen = std::exchange(beforeSave, nullptr)) happen();
    return ModuleStore::saveForm(context, module);
  }
};

// Module files in a folder of their own beside the log, and the commands run over them.
class CommandFixture : public ::testing::Test {
 protected:
  CommandFixture();

  // Writes the module file into the modules folder and gives its path.
  std::string module(const std::string& name, const std::string& content);
  // Destroys the alert DOOMED in every module of the list.
  CommandOutcome destroyDoomed(const std::vector<std::string>& modules);
  // The texts of the messages with the caption "Error", in order.
  std::vector<std::string> errors() const;
  // The names of the form's alerts, read afresh from the file.
  static std::vector<std::string> alertsOnDisk(const std::string& path);

  TempDir dir;
  std::filesystem::path modules = dir.path() / "modules";
  SeamStore store;
  RecordingUserInterface ui;
  ResultsWindow results{ui};
  CommandEnvironment env{store, ui, results, dir.file("Torvane.log")};
};

// A form with the alerts DOOMED and KEPT, and a trigger whose text has that many bytes.
std::string formWithDoomedAlert(std::size_t triggerBytes = 0);

}  // namespace torvane::testing
