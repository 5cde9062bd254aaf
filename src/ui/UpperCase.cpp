/*
 * Upper-cases a text byte by byte under the current C locale.
 */
#include "ui/UpperCase.h"

#include <cctype>

namespace torvane {

std::string upperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace torvane
