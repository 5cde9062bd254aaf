#pragma once

#include <string>
#include <vector>

namespace torvane {

// The list of module paths that Find, Destroy and Template walk: kept sorted without
// regard to case, and refusing a path that a listed entry begins with.
class ModuleList {
 public:
  // False when an entry that begins with the path (in any case) is already listed.
  bool add(const std::string& path);
  // Out-of-range indexes, such as "no selection", change nothing.
  void removeAt(int index);
  void clear() { entries_.clear(); }
  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<std::string>& entries() const { return entries_; }
  // Index of the first entry that begins with the text in any case, or -1.
  int findPrefix(const std::string& text) const;

 private:
  std::vector<std::string> entries_;
};

}  // namespace torvane
