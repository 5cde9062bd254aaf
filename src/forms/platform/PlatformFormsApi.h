#pragma once

#include <memory>
#include <string>

#include "forms/FormsApi.h"

namespace torvane {

// How a program parts from its Forms API: taking every module apart, or, when the process
// ends right after its work, leaving the last modules' memory to the system.
enum class ApiTeardown { Full, LeftToProcessEnd };

// The Forms API of this platform: the Forms 6.0 library on Windows, the module store
// elsewhere. Null, with the reason in failure, when it cannot be had.
std::unique_ptr<FormsApi> createPlatformFormsApi(std::string& failure,
                                                 ApiTeardown teardown = ApiTeardown::Full);

}  // namespace torvane
