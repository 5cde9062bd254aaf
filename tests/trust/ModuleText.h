#pragma once

#include <string>
#include <string_view>

namespace torvane::testing {

inline constexpr std::string_view kDeclaration = "<?xml version = '1.0' encoding = 'UTF-8'?>\n";
inline constexpr std::string_view kModuleOpen =
    "<Module version=\"60000000\" xmlns=\"http://xmlns.oracle.com/Forms\">\n";
inline constexpr std::string_view kModuleClose = "</Module>\n";

// A module file holding the form TRUST with that body inside its FormModule element.
std::string formFile(std::string_view body);
// A module file holding the library TRUST with that body inside its LibraryModule element.
std::string libraryFile(std::string_view body);

// The text repeated count times.
std::string repeated(std::string_view text, std::size_t count);

}  // namespace torvane::testing
