#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace torvane::store {

// File names are matched without regard to the case of their ASCII letters.
std::string lowerCasedName(std::string_view name);

// The names of the files of each directory asked about, by their lower-cased names, kept across loads: a run
// over many modules of one directory lists it once, not once per module. A listing is read
// again when the directory's modification time changed; a name is called missing from a kept
// listing only when that listing was read well after the directory last changed, since
// modification times are coarser than the clock.
class DirectoryListings {
 public:
  // The name of the directory's file of that lower-cased name, spelled as the directory spells
  // it; none when the directory holds none. Safe from several threads.
  std::optional<std::string> fileNamed(const std::filesystem::path& directory, const std::string& lowerName);
  // Whether the directory holds a file of that lower-cased name. Safe from several threads.
  bool holds(const std::filesystem::path& directory, const std::string& lowerName) {
    return fileNamed(directory, lowerName).has_value();
  }

 private:
  // A file's name as the directory spells it, or none for a name that it does not hold.
  using Spelling = std::optional<std::string>;
  struct Listing {
    std::filesystem::file_time_type modified;
    std::filesystem::file_time_type listed;
    std::map<std::string, std::string> names;  // lower-cased, to the first spelling listed
  };
  static Listing list(const std::filesystem::path& directory, std::filesystem::file_time_type modified);
  static Spelling spellingIn(const Listing& listing, const std::string& lowerName);
  // What the kept listing tells, or nothing when it must be read again.
  std::optional<Spelling> kept(const std::string& key, std::filesystem::file_time_type modified,
                               const std::string& lowerName) const;

  std::mutex mutex_;
  std::mutex listingMutex_;
  std::map<std::string, Listing> listings_;
};

}  // namespace torvane::store
