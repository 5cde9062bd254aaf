#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace torvane::store {

// File names are matched without regard to the case of their ASCII letters.
std::string lowerCasedName(std::string_view name);

// The lower-cased names of the files of each directory asked about, kept across loads: a run
// over many modules of one directory lists it once, not once per module. A listing is read
// again when the directory's modification time changed; a name is called missing from a kept
// listing only when that listing was read well after the directory last changed, since
// modification times are coarser than the clock.
class DirectoryListings {
 public:
  // Whether the directory holds a file of that lower-cased name. Safe from several threads.
  bool holds(const std::filesystem::path& directory, const std::string& lowerName);

 private:
  struct Listing {
    std::filesystem::file_time_type modified;
    std::filesystem::file_time_type listed;
    std::set<std::string> names;
  };
  static Listing list(const std::filesystem::path& directory, std::filesystem::file_time_type modified);
  // What the kept listing tells, or nothing when it must be read again.
  std::optional<bool> kept(const std::string& key, std::filesystem::file_time_type modified,
                           const std::string& lowerName) const;

  std::mutex mutex_;
  std::mutex listingMutex_;
  std::map<std::string, Listing> listings_;
};

}  // namespace torvane::store
