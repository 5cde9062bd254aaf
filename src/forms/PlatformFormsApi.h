#pragma once

#include <memory>
#include <string>

#include "forms/FormsApi.h"

namespace torvane {

// The Forms API of this platform: the Forms 6.0 library on Windows, the module store
// elsewhere. Null, with the reason in failure, when it cannot be had.
std::unique_ptr<FormsApi> createPlatformFormsApi(std::string& failure);

}  // namespace torvane
