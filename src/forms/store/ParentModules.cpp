/*
 * Resolves the parent files that a module's elements name, first in the module's own directory and
 * then along the search path, by asking DirectoryListings for lower-cased names. One entry point
 * walks the tree and stops at the first file found nowhere; the other answers for a single name.
 * Both build their directory list with parentDirectories, so they look in the same places.
 */
#include "forms/store/ParentModules.h"

#include <set>
#include <utility>
#include <vector>

#include "forms/store/ValueCodec.h"
#include "forms/store/XmlNames.h"

namespace torvane::store {

namespace {

struct ParentTypeExtension {
  std::string_view moduleType;
  std::string_view extension;
};
constexpr ParentTypeExtension kExtensions[] = {{"12", ".fmb"}, {"25", ".olb"}};

#ifdef _WIN32
// A colon does not separate here, since it is part of a drive such as C:\forms.
constexpr std::string_view kPathSeparators = ";";
#else
constexpr std::string_view kPathSeparators = ";:";
#endif

// Takes the first match under any prefix, so inherited attributes count too; a missing attribute
// reads as empty.
std::string attributeByLocalName(pugi::xml_node element, std::string_view name) {
  for (auto attribute : element.attributes())
    if (localName(attribute.name()) == name) return decodeMarkup(attribute.value());
  return {};
}

// The file name to look for: the last part of the recorded name, with the extension of its type.
std::string parentFileName(pugi::xml_node element, std::string_view recorded) {
  // Both kinds of slash are cut on every platform, so C:\lib\base with module type 12 gives
  // base.fmb. A name with a dot anywhere is kept as it is.
  auto cut = recorded.find_last_of("/\\");
  std::string name(cut == std::string_view::npos ? recorded : recorded.substr(cut + 1));
  if (name.find('.') != std::string::npos) return name;
  const std::string type = attributeByLocalName(element, "ParentModuleType");
  for (const auto& row : kExtensions)
    if (row.moduleType == type) return name + std::string(row.extension);
  return name;
}

// The directories of a search path such as FORMS60_PATH.
std::vector<std::filesystem::path> searchDirectories(std::string_view searchPath) {
  std::vector<std::filesystem::path> directories;
  std::size_t start = 0;
  // Empty parts are skipped: "a;;b" gives a and b, and an empty path gives no directories.
  while (start <= searchPath.size()) {
    auto end = searchPath.find_first_of(kPathSeparators, start);
    if (end == std::string_view::npos) end = searchPath.size();
    if (end > start) directories.emplace_back(std::string(searchPath.substr(start, end - start)));
    start = end + 1;
  }
  return directories;
}

// Where a module's parent modules are looked for: its own directory, then the search path's.
std::vector<std::filesystem::path> parentDirectories(const std::filesystem::path& moduleDirectory,
                                                     std::string_view searchPath) {
  std::vector<std::filesystem::path> directories{moduleDirectory.empty() ? "." : moduleDirectory};
  for (auto& directory : searchDirectories(searchPath)) directories.push_back(std::move(directory));
  return directories;
}

}  // namespace

std::optional<MissingParentModule> missingParentModule(pugi::xml_node root,
                                                       const std::filesystem::path& moduleDirectory,
                                                       std::string_view searchPath,
                                                       DirectoryListings& listings) {
  // Walks every element and stops at the first parent module that is nowhere to be found.
  class Walker : public pugi::xml_tree_walker {
   public:
    Walker(const std::vector<std::filesystem::path>& directories, DirectoryListings& listings)
        : directories_(directories), listings_(listings) {}
    bool for_each(pugi::xml_node& node) override {
      if (node.type() != pugi::node_element) return true;
      const std::string recorded = attributeByLocalName(node, "ParentFilename");
      if (recorded.empty()) return true;
      std::string fileName = parentFileName(node, recorded);
      std::string wanted = lowerCasedName(fileName);
      // Only names that were found need remembering, because the first miss ends the walk;
      // elements sharing a parent file cost one lookup.
      if (found_.contains(wanted)) return true;
      for (const auto& directory : directories_)
        if (listings_.holds(directory, wanted)) {
          found_.insert(wanted);
          return true;
        }
      // Keeps the recorded case for the report, unlike the lower-cased name used for matching.
      missing = std::move(fileName);
      return false;
    }
    std::optional<std::string> missing;

   private:
    const std::vector<std::filesystem::path>& directories_;
    DirectoryListings& listings_;
    std::set<std::string> found_;
  };

  std::vector<std::filesystem::path> directories = parentDirectories(moduleDirectory, searchPath);
  Walker walker(directories, listings);
  // traverse visits the nodes below root but not root itself, so a parent file named on root is
  // not checked.
  root.traverse(walker);
  if (!walker.missing) return std::nullopt;
  // The walker refers to this list, so it is moved out only once the walk is over.
  return MissingParentModule{std::move(*walker.missing), std::move(directories)};
}

bool parentModuleFound(const std::filesystem::path& moduleDirectory, std::string_view fileName,
                       std::string_view searchPath, DirectoryListings& listings) {
  // The name is matched whole: no directory is cut off and no extension added, so the caller
  // passes the final file name.
  const std::string wanted = lowerCasedName(std::string(fileName));
  for (const auto& directory : parentDirectories(moduleDirectory, searchPath))
    if (listings.holds(directory, wanted)) return true;
  return false;
}

}  // namespace torvane::store
