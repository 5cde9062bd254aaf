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

  TempDir dir;
  ModuleStore store;
  RecordingUserInterface ui;
  ResultsWindow results{ui};
  std::string logPath;
  CommandEnvironment env{store, ui, results, ""};
};

// A module file loaded afresh through a store of its own, to see what a run saved.
class Reloaded {
 public:
  explicit Reloaded(const std::string& path);
  ~Reloaded();
  Reloaded(const Reloaded&) = delete;
  Reloaded& operator=(const Reloaded&) = delete;

  bool loaded() const { return module_ != nullptr; }
  // The names of the objects in that list of the form, or of another owner, in list order.
  std::vector<std::string> names(ObjectKind kind, int listCode);
  std::vector<std::string> names(ObjectKind kind, int listCode, ObjectKind ownerKind, ObjectHandle owner);
  // The first object of that list with that name, or null.
  ObjectHandle find(ObjectKind kind, int listCode, const std::string& name);
  std::string text(ObjectKind kind, ObjectHandle object, int property);
  bool isSubclassed(ObjectKind kind, ObjectHandle object);

 private:
  ModuleStore store_;
  ContextHandle context_ = nullptr;
  ModuleHandle module_ = nullptr;
};

}  // namespace torvane::testing
