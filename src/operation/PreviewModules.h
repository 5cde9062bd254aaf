#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/ScopedContext.h"
#include "forms/modulefiles/ModuleLoading.h"

namespace torvane {

// A module that a preview changed, in its Forms API context.
struct KeptModule {
  std::shared_ptr<ScopedContext> context;
  OpenedModule module;
};

// What a preview changed, kept for the list's later visits of the same file as a save would
// keep it on disk.
class PreviewModules {
 public:
  // Tells the list that the walk visits, in its order: a changed module is then kept only until
  // its last visit, so that a preview, as a real run, holds one module at a time unless the list
  // names one again. Without it every changed module is kept.
  void expectVisits(const std::vector<std::string>& modules);
  // The walk visits the module of that path: the module as the preview left it, if an earlier
  // visit changed it. At its last visit it is no longer kept.
  std::optional<KeptModule> visit(const std::string& path);
  // The module of the current visit as the preview changed it, kept unless that was its last visit.
  void keep(KeptModule module);

 private:
  // Whether the walk visits the current module again.
  bool visitedAgain() const;

  std::map<std::string, KeptModule> kept_;
  std::string current_;
  // The visits still to come of each module, when the list is known.
  std::optional<std::map<std::string, int>> visitsLeft_;
};

}  // namespace torvane
