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
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (beginsWithoutCase(entries_[i], text)) return static_cast<int>(i);
  return -1;
}

bool ModuleList::add(const std::string& path) {
  if (findPrefix(path) >= 0) return false;
  entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), path, lessWithoutCase), path);
  return true;
}

void ModuleList::removeAt(int index) {
  if (index < 0 || index >= count()) return;
  entries_.erase(entries_.begin() + index);
}

}  // namespace torvane
