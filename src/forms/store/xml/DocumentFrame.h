#pragma once

#include <string>
#include <string_view>

namespace torvane::store {

// What a module file holds around its elements, kept so that a save writes it back as read.
struct DocumentFrame {
  std::string prolog;    // byte order mark, XML declaration and the blank after it
  std::string epilogue;  // the blank after the last element
  std::string newline = "\n";
};

DocumentFrame frameOf(std::string_view bytes);

}  // namespace torvane::store
