#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "forms/store/DirectoryListings.h"

namespace torvane::store {

// Whether every parent module file that an element below root names (ParentFilename, with
// .fmb or .olb added by ParentModuleType when it has no extension) exists beside the module
// or in a directory of the search path, matched without regard to case.
bool parentModulesPresent(pugi::xml_node root, const std::filesystem::path& moduleDirectory,
                          std::string_view searchPath, DirectoryListings& listings);

}  // namespace torvane::store
