/*
 * Puts module files on disk, runs the destroy command over them and reads the result back from the
 * recorded messages and the files themselves.
 */
#include "trust/CommandFixture.h"

#include "forms/PropertyCodes.h"
#include "support/StoreSession.h"
#include "trust/ModuleText.h"

namespace torvane::testing {

CommandFixture::CommandFixture() { std::filesystem::create_directory(modules); }

std::string CommandFixture::module(const std::string& name, const std::string& content) {
  writeFile(modules / name, content);
  return (modules / name).string();
}

CommandOutcome CommandFixture::destroyDoomed(const std::vector<std::string>& paths) {
  return destroyCommand(env, DestroyRequest{ObjectType::Alert, "DOOMED"}, paths);
}

std::vector<std::string> CommandFixture::errors() const {
  std::vector<std::string> texts;
  for (const auto& message : ui.messages)
    if (message.request.caption == "Error") texts.push_back(message.request.text);
  return texts;
}

std::vector<std::string> CommandFixture::alertsOnDisk(const std::string& path) {
  // A session separate from the fixture's store, so the names come from what was saved and not
  // from a module still in memory.
  StoreSession probe;
  // A failed load must not look like a form without alerts.
  if (!probe.load(path, ModuleType::Form).ok()) return {"(not loadable)"};
  return probe.names(ObjectKind::FormModule, probe.module, prop::Alerts, ObjectKind::Alert);
}

std::string formWithDoomedAlert(std::size_t triggerBytes) {
  // The trigger text only adds bulk: 65536 bytes of it cannot be written under a 4096 byte file
  // limit.
  return formFile(
      "      <Alert Name=\"DOOMED\"/>\n      <Alert Name=\"KEPT\"/>\n"
      "      <Trigger Name=\"WHEN-NEW-FORM-INSTANCE\" TriggerText=\"" +
      std::string(triggerBytes, 'x') + "\"/>\n");
}

}  // namespace torvane::testing
