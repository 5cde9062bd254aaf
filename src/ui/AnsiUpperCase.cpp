#include <windows.h>

#include "ui/UpperCase.h"

namespace torvane {

// The Forms library hands out texts in the system's ANSI code page, which the system upper-cases.
std::string upperCased(std::string text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

bool holdsUpperCased(std::string_view text, std::string_view upperPart) {
  return upperCased(std::string(text)).find(upperPart) != std::string::npos;
}

void appendUpperCased(std::string& out, std::string_view text) {
  const std::size_t from = out.size();
  out += text;
  if (!text.empty()) CharUpperBuffA(out.data() + from, static_cast<DWORD>(text.size()));
}

}  // namespace torvane
