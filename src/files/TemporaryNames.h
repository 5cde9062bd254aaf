#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvane::files {

// The names of the temporary files that writes of a file of that name make: hidden, at most the
// first 40 bytes of the name, never cut inside a UTF-8 character, a hash of the whole name, then
// a random part, so that a name of 255 bytes can be written and two names that begin alike
// never share one. Each begins with the prefix and has the length, by which what a killed write
// left behind is found.
struct TemporaryNames {
  std::string prefix;
  std::size_t length = 0;
};
TemporaryNames temporaryNamesOf(std::string_view fileName);

// One name of those, its random part drawn anew at each call.
std::string randomTemporaryName(const TemporaryNames& names);

}  // namespace torvane::files
