#include "forms/PlatformFormsApi.h"

#ifdef _WIN32
#include "forms/windows/FormsLibraryApi.h"
#else
#include "forms/store/ModuleStore.h"
#endif

namespace torvane {

std::unique_ptr<FormsApi> createPlatformFormsApi(std::string& failure) {
#ifdef _WIN32
  return FormsLibraryApi::load(failure);
#else
  failure.clear();
  return std::make_unique<ModuleStore>();
#endif
}

}  // namespace torvane
