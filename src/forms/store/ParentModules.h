#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "forms/store/DirectoryListings.h"

namespace torvane::store {

// A parent module file that was looked for in vain, and the directories it was looked for in.
struct MissingParentModule {
  std::string fileName;
  std::vector<std::filesystem::path> directories;
};

// The first parent module file that an element below root names (ParentFilename, with .fmb or
// .olb added by ParentModuleType when it has no extension) and that exists neither beside the
// module nor in a directory of the search path, matched without regard to case; none when
// every one exists.
std::optional<MissingParentModule> missingParentModule(pugi::xml_node root,
                                                       const std::filesystem::path& moduleDirectory,
                                                       std::string_view searchPath,
                                                       DirectoryListings& listings);

// Whether a parent module file of that name exists beside a module in that directory or in a
// directory of the search path, matched without regard to case.
bool parentModuleFound(const std::filesystem::path& moduleDirectory, std::string_view fileName,
                       std::string_view searchPath, DirectoryListings& listings);

}  // namespace torvane::store
