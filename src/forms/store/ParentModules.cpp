#include "forms/store/ParentModules.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "forms/modulefiles/ModuleFileNames.h"
#include "forms/store/xml/ValueCodec.h"
#include "forms/store/xml/XmlNames.h"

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

// The names a parent module file is found under in one directory, in any case and in that
// order: its own, then the Forms converter's (stndrd20.olb, then stndrd20_olb.xml).
std::vector<std::string> namesOfParentFile(std::string_view fileName) {
  std::vector<std::string> names{std::string(fileName)};
  if (auto converted = converterFileName(fileName)) names.push_back(std::move(*converted));
  return names;
}

// The parent module file's name as the directory spells it, under the first of its names found.
std::optional<std::string> parentFileIn(const std::filesystem::path& directory,
                                        const std::vector<std::string>& names, DirectoryListings& listings) {
  for (const auto& name : names)
    if (auto spelling = listings.fileNamed(directory, lowerCasedName(name))) return spelling;
  return std::nullopt;
}

// Whether the directory holds the parent module file under one of its names.
bool holdsParentFile(const std::filesystem::path& directory, const std::vector<std::string>& names,
                     DirectoryListings& listings) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& name) { return listings.holds(directory, name); });
}

constexpr std::string_view kParentFilename = "ParentFilename";

// Calls visit with the parent module file that the element names, if it names one; false when
// visit gives false or the element held the last of the ParentFilename attributes left unseen.
template <typename Visit>
bool visitElement(pugi::xml_node element, Visit& visit, std::size_t& unseen) {
  if (element.type() != pugi::node_element) return true;
  const char* recorded = nullptr;
  for (auto attribute : element.attributes())
    if (localName(attribute.name()) == kParentFilename) {
      if (!recorded) recorded = attribute.value();
      if (unseen > 0) --unseen;
    }
  if (recorded) {
    const std::string decoded = decodeMarkup(recorded);
    if (!decoded.empty() && !visit(parentFileName(element, decoded))) return false;
  }
  return unseen > 0;
}

// Calls visit(fileName) with the parent module file that each element from root down names,
// the root's first, until visit gives false or the document's ParentFilename attributes, at
// most that many, have all been seen.
template <typename Visit>
void forEachParentFileName(pugi::xml_node root, std::size_t namings, Visit visit) {
  class Walker : public pugi::xml_tree_walker {
   public:
    Walker(Visit& visit, std::size_t& unseen) : visit_(visit), unseen_(unseen) {}
    bool for_each(pugi::xml_node& node) override { return visitElement(node, visit_, unseen_); }

   private:
    Visit& visit_;
    std::size_t& unseen_;
  };
  if (!visitElement(root, visit, namings)) return;
  Walker walker(visit, namings);
  root.traverse(walker);
}

}  // namespace

std::size_t parentNamingsIn(std::string_view bytes) {
  std::size_t count = 0;
  for (auto at = bytes.find(kParentFilename); at != std::string_view::npos;
       at = bytes.find(kParentFilename, at + kParentFilename.size()))
    ++count;
  return count;
}

std::optional<MissingParentModule> missingParentModule(pugi::xml_node root,
                                                       const std::filesystem::path& moduleDirectory,
                                                       std::string_view searchPath,
                                                       DirectoryListings& listings, std::size_t namings) {
  std::vector<std::filesystem::path> directories = parentDirectories(moduleDirectory, searchPath);
  std::set<std::string> found;
  std::optional<std::string> missing;
  // Stops at the first parent module that is nowhere to be found.
  forEachParentFileName(root, namings, [&](std::string fileName) {
    std::string wanted = lowerCasedName(fileName);
    if (found.contains(wanted)) return true;
    const auto names = namesOfParentFile(fileName);
    for (const auto& directory : directories)
      if (holdsParentFile(directory, names, listings)) {
        found.insert(std::move(wanted));
        return true;
      }
    missing = std::move(fileName);
    return false;
  });
  if (!missing) return std::nullopt;
  return MissingParentModule{std::move(*missing), std::move(directories)};
}

std::vector<std::string> parentModuleFileNames(pugi::xml_node element) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  forEachParentFileName(element, kAnyNamings, [&](std::string fileName) {
    if (seen.insert(lowerCasedName(fileName)).second) names.push_back(std::move(fileName));
    return true;
  });
  return names;
}

std::optional<std::filesystem::path> foundParentModule(const std::filesystem::path& moduleDirectory,
                                                       std::string_view fileName, std::string_view searchPath,
                                                       DirectoryListings& listings) {
  const auto names = namesOfParentFile(fileName);
  std::vector<std::filesystem::path> directories{moduleDirectory.empty() ? "." : moduleDirectory};
  for (auto& directory : searchDirectories(searchPath))
    if (directory.is_absolute()) directories.push_back(std::move(directory));
  for (const auto& directory : directories)
    if (auto spelling = parentFileIn(directory, names, listings)) return directory / *spelling;
  return std::nullopt;
}

}  // namespace torvane::store
