#include "workspace/ModuleList.h"

#include <algorithm>
#include <cctype>

namespace torvane {

namespace {

unsigned char lower(char c) {
  return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
}

bool lessWithoutCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

bool beginsWithoutCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                    [](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

int ModuleList::findPrefix(const std::string& text) const {
  // The entries that begin with the text sort together, from the first one not below it.
  auto first = std::lower_bound(entries_.begin(), entries_.end(), text, lessWithoutCase);
  // An empty text is a prefix of everything, so it finds index 0 unless the list is empty.
  if (first == entries_.end() || !beginsWithoutCase(*first, text)) return -1;
  return static_cast<int>(first - entries_.begin());
}

bool ModuleList::add(const std::string& path) {
  // Paths mostly come in order, as a shell's wildcard gives them: one after the last entry is
  // placed with one comparison rather than a search.
  const bool last = entries_.empty() || lessWithoutCase(entries_.back(), path);
  auto place =
      last ? entries_.end() : std::lower_bound(entries_.begin(), entries_.end(), path, lessWithoutCase);
  if (place != entries_.end() && beginsWithoutCase(*place, path)) return false;
  entries_.insert(place, path);
  return true;
}

void ModuleList::removeAt(int index) {
  if (index < 0 || index >= count()) return;
  entries_.erase(entries_.begin() + index);
}

}  // namespace torvane
