#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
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

// The calls that change a form's objects, one of which a test may have the store refuse.
enum class ObjectChange { Create, Copy, Subclass, Attach, Destroy };

// The store with seams between a module's load and its backup or save, and inside the save
// between its temporary file and the rename, where a test makes happen what another program or
// run could do meanwhile (each runs once), and one in each call that changes an object, where
// it answers as the Forms library answers a call that it refuses.
class SeamStore : public ModuleStore {
 public:
  std::function<void()> beforeBackup;
  std::function<void()> beforeSave;
  std::function<void()> beforeTheRename;
  // The next call of that kind fails and changes nothing; the calls after it are made.
  std::optional<ObjectChange> refuseNext;

  Status backUpModule(ContextHandle context, ModuleHandle module, const std::string& backupPath) override {
    happen(beforeBackup);
    return ModuleStore::backUpModule(context, module, backupPath);
  }
  Status saveForm(ContextHandle context, ModuleHandle module) override {
    happen(beforeSave);
    return ModuleStore::saveForm(context, module);
  }
  Status saveLibrary(ContextHandle context, ModuleHandle module) override {
    happen(beforeSave);
    return ModuleStore::saveLibrary(context, module);
  }

  Status createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner, ObjectHandle& object,
                      const std::string& name) override {
    if (refuses(ObjectChange::Create)) return Status::failed();
    return ModuleStore::createObject(kind, context, owner, object, name);
  }
  Status copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target, ObjectHandle source,
                    ObjectHandle& object, const std::string& name) override {
    if (refuses(ObjectChange::Copy)) return Status::failed();
    return ModuleStore::copyObject(kind, context, target, source, object, name);
  }
  Status subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                        ObjectHandle parent) override {
    if (refuses(ObjectChange::Subclass)) return Status::failed();
    return ModuleStore::subclassObject(kind, context, object, parent);
  }
  Status attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                       const std::string& libraryName) override {
    if (refuses(ObjectChange::Attach)) return Status::failed();
    return ModuleStore::attachLibrary(context, owner, attached, libraryName);
  }
  Status destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) override {
    if (refuses(ObjectChange::Destroy)) return Status::failed();
    return ModuleStore::destroyObject(kind, context, object);
  }

 protected:
  void beforeRename() override { happen(beforeTheRename); }

 private:
  bool refuses(ObjectChange change) {
    if (refuseNext != change) return false;
    refuseNext.reset();
    return true;
  }
  static void happen(std::function<void()>& seam) {
    if (auto once = std::exchange(seam, nullptr)) once();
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
