#pragma once

#include <string_view>

namespace torvane {

// How a candidate text is tested: names and the like as stored, free texts upper-cased.
enum class TextCase { AsStored, UpperCased };

// The search text occurs in the candidate, byte by byte; a null candidate never matches.
bool textMatches(const char* candidate, std::string_view searchText, TextCase textCase);

}  // namespace torvane
