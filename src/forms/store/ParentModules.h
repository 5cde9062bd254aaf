#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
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

// No bound on how many ParentFilename attributes a document holds.
inline constexpr std::size_t kAnyNamings = std::numeric_limits<std::size_t>::max();

// How many times a module file's bytes spell ParentFilename: no fewer than the attributes of
// that name that its document holds, since XML writes a name only as itself.
std::size_t parentNamingsIn(std::string_view bytes);

// The first parent module file that an element below root names (ParentFilename, with .fmb or
// .olb added by ParentModuleType when it has no extension) and that exists neither beside the
// module nor in a directory of the search path, under its own name or the Forms converter's
// (stndrd20_olb.xml), matched without regard to case; none when every one exists. The walk of
// the elements ends once it has seen as many ParentFilename attributes as the document holds
// at most.
std::optional<MissingParentModule> missingParentModule(pugi::xml_node root,
                                                       const std::filesystem::path& moduleDirectory,
                                                       std::string_view searchPath,
                                                       DirectoryListings& listings,
                                                       std::size_t namings = kAnyNamings);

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
