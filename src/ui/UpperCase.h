#pragma once

#include <string>

namespace torvane {

// Upper-cases every letter of an 8-bit text, as the upper-case boxes do with what is typed
// and as Find does with the texts it tests upper-cased.
std::string upperCased(std::string text);

}  // namespace torvane
