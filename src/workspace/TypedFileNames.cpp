/*
 * Turns the text of a file dialog's name box into names, and a name into an existing file.
 * typedFileNames only splits the text; typedFile then looks at the disk, first for the exact name
 * and then for the name with the default suffix in any case.
 */
#include "workspace/TypedFileNames.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace torvane {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  // The four-iterator form makes texts of unequal length differ. The casts matter because tolower
  // is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool isFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::string> typedFileNames(std::string_view text) {
  std::vector<std::string> names;
  if (text.find('"') == std::string_view::npos) {
    const auto first = text.find_first_not_of(" \t");
    if (first != std::string_view::npos)
      names.emplace_back(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    return names;
  }
  // For "OK.fmb" "LIB.pll" the first pair is at 0 and 7, giving six characters from 1; the search
  // goes on at 8. Text outside quotes is ignored.
  for (std::size_t open = text.find('"'); open != std::string_view::npos; open = text.find('"', open)) {
    const std::size_t close = text.find('"', open + 1);
    // A quote left open ends the list, and what follows it gives no name.
    if (close == std::string_view::npos) break;
    if (close > open + 1) names.emplace_back(text.substr(open + 1, close - open - 1));
    open = close + 1;
  }
  return names;
}

std::optional<std::filesystem::path> typedFile(const std::filesystem::path& directory,
                                               const std::string& name, std::string_view defaultSuffix) {
  const std::filesystem::path typed = directory / name;
  if (isFile(typed)) return typed;
  if (typed.has_extension() || defaultSuffix.empty()) return std::nullopt;
  // The name as typed, a dot, and the suffix in any case.
  const std::string stem = typed.filename().string() + ".";
  std::error_code error;
  std::vector<std::filesystem::path> found;
  // A folder that cannot be opened gives an empty walk, hence no file.
  for (const auto& entry : std::filesystem::directory_iterator(typed.parent_path(), error)) {
    const std::string candidate = entry.path().filename().string();
    // The stem must match in case, and its test comes first so that substr never starts past the
    // end.
    if (candidate.starts_with(stem) &&
        sameLetters(std::string_view(candidate).substr(stem.size()), defaultSuffix) && isFile(entry.path()))
      found.push_back(entry.path());
  }
  if (found.empty()) return std::nullopt;
  // Of several that differ only in case, always the same one.
  return *std::min_element(found.begin(), found.end());
}

}  // namespace torvane
