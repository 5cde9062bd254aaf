#include "forms/platform/PlatformFormsApi.h"

#include <utility>

#ifdef _WIN32
#include "forms/windows/FormsLibraryApi.h"
#else
#include "forms/store/ModuleStore.h"
#endif

namespace torvane {

std::unique_ptr<FormsApi> createPlatformFormsApi(std::string& failure, ApiTeardown teardown) {
#ifdef _WIN32
  static_cast<void>(teardown);
  return FormsLibraryApi::load(failure);
#else
  failure.clear();
  ModuleStoreOptions options;
  options.lastContextsLeftToProcessEnd = teardown == ApiTeardown::LeftToProcessEnd;
  return std::make_unique<ModuleStore>(std::move(options));
#endif
}

}  // namespace torvane
