/*
 * Looks for a search text in a candidate; UpperCased converts only the candidate, so the search
 * text must already be upper-cased.
 */
#include "find/TextMatch.h"

#include "ui/UpperCase.h"

namespace torvane {

bool textMatches(const char* candidate, std::string_view searchText, TextCase textCase) {
  if (candidate == nullptr) return false;
  if (textCase == TextCase::UpperCased) return upperCased(candidate).find(searchText) != std::string::npos;
  return std::string_view(candidate).find(searchText) != std::string_view::npos;
}

}  // namespace torvane
