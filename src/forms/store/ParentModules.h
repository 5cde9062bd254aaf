#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "forms/store/file/DirectoryListings.h"

namespace torvane::store {

// A parent module file that was looked for in vain, and the directories it was looked for in.
struct MissingParentModule {
  std::string fileName;
  std::vector<std::filesystem::path> directories;
};

// The first parent module file that an element below root names (ParentFilename, with .fmb or
// .olb added by ParentModuleType when it has no extension) and that exists neither beside the
// module nor in a directory of the search path, under its own name or the Forms converter's
// (stndrd20_olb.xml), matched without regard to case; none when every one exists.
std::optional<MissingParentModule> missingParentModule(pugi::xml_node root,
                                                       const std::filesystem::path& moduleDirectory,
                                                       std::string_view searchPath,
                                                       DirectoryListings& listings);

// The parent module files that the element and the elements below it name, each once (without
// regard to case), in document order.
std::vector<std::string> parentModuleFileNames(pugi::xml_node element);

// The parent module file of that name that a module in that directory would find: the first one,
// matched without regard to case, beside it or in an absolute directory of the search path, in
// each under its own name first, then under the Forms converter's. A
// relative directory of the search path never counts, as Forms resolves it from wherever it was
// started. None when no such directory holds one.
std::optional<std::filesystem::path> foundParentModule(const std::filesystem::path& moduleDirectory,
                                                       std::string_view fileName, std::string_view searchPath,
                                                       DirectoryListings& listings);

}  // namespace torvane::store
