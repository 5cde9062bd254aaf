#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvane::store {

// File names are matched without regard to the case of their ASCII letters.
std::string lowerCasedName(std::string_view name);

// The names of the files of each directory asked about, by their lower-cased names, kept across loads: a run
// over many modules of one directory lists it once, not once per module. A listing is read
// again when the directory's modification time changed, unless the change was the store's own
// (a save through a temporary file, told by beginOwnChange and endOwnChange): a run that saves
// module after module then lists their directory once, not once per save. A name is called
// missing from a kept listing only when that listing was read well after the directory last
// changed, since modification times are coarser than the clock.
class DirectoryListings {
 public:
  // Told of each directory listed.
  using ListedHook = std::function<void(const std::filesystem::path& directory)>;
  explicit DirectoryListings(ListedHook listed = {}) : listedHook_(std::move(listed)) {}

  // The name of the directory's file of that lower-cased name, spelled as the directory spells
  // it; none when the directory holds none. Safe from several threads.
  std::optional<std::string> fileNamed(const std::filesystem::path& directory, const std::string& lowerName);
  // Whether the directory holds a file of that name in any case. Safe from several threads; one
  // that would wait while another lists the directory first looks for the name as spelled.
  bool holds(const std::filesystem::path& directory, std::string_view name);
  // The names of the directory's hidden files (beginning with a dot) that begin with the prefix
  // and have that length, spelled exactly, which the caller is about to remove: they leave the
  // kept listing. Safe from several threads.
  std::vector<std::string> takeHiddenNames(const std::filesystem::path& directory, std::string_view prefix,
                                           std::size_t length);

  // The kept listings of a directory, however spelled, that are up to date before the store
  // changes it.
  struct OwnChange {
    std::filesystem::path directory;
    std::vector<std::pair<std::string, std::filesystem::file_time_type>> current;  // key, modified
  };
  OwnChange beginOwnChange(const std::filesystem::path& directory);
  // The change is done: it left the directory's names as they were but for the one it made, if
  // any, and the listings that were up to date before it are kept as of its new modification time.
  void endOwnChange(const OwnChange& change, const std::optional<std::string>& madeName = std::nullopt);

 private:
  // A file's name as the directory spells it, or none for a name that it does not hold.
  using Spelling = std::optional<std::string>;
  struct Listing {
    std::filesystem::file_time_type modified;
    std::filesystem::file_time_type listed;
    std::unordered_map<std::string, std::string> names;  // lower-cased, to the first spelling listed
    std::set<std::string> hidden;                        // names beginning with a dot, as spelled
  };
  Listing list(const std::filesystem::path& directory, std::filesystem::file_time_type modified) const;
  // As fileNamed; a name as spelled, when given, is looked for without waiting on another
  // thread's listing, and then given as its spelling.
  std::optional<std::string> lookUp(const std::filesystem::path& directory, const std::string& lowerName,
                                    std::optional<std::string_view> seenAsSpelled);
  static Spelling spellingIn(const Listing& listing, const std::string& lowerName);
  // What the kept listing tells, or nothing when it must be read again.
  std::optional<Spelling> kept(const std::string& key, std::filesystem::file_time_type modified,
                               const std::string& lowerName) const;
  // The kept listing of the directory as of that modification time, listed again when it is
  // not; with the look-up lock held on return.
  Listing& current(const std::filesystem::path& directory, std::filesystem::file_time_type modified,
                   std::unique_lock<std::mutex>& lock);

  ListedHook listedHook_;
  std::mutex mutex_;
  std::mutex listingMutex_;
  std::map<std::string, Listing> listings_;
};

}  // namespace torvane::store
