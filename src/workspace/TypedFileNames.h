#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// The names typed into a file dialog's name box: each quoted name of a multiple choice
// ("OK.fmb" "LIB.pll"), or the whole text, trimmed, as one name.
std::vector<std::string> typedFileNames(std::string_view text);

// The existing file that a typed name means in a directory: the name as typed or, for a name
// without a suffix, with the default suffix matched without regard to case (ORDERS finds
// ORDERS.fmb); none when there is no such file.
std::optional<std::filesystem::path> typedFile(const std::filesystem::path& directory,
                                               const std::string& name, std::string_view defaultSuffix);

}  // namespace torvane
