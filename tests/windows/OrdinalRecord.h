#pragma once

#include <string_view>

// The stand-in library appends one line per distinct call to the file that this variable
// names: "<ordinal> <operation> <kind>", the kind being that of the object the call was made
// for ("-" for the library-wide operations, and for an object of no kind).
namespace torvane::stand_in {

inline constexpr const char* kRecordVariable = "TORVANE_STAND_IN_RECORD";
inline constexpr std::string_view kNoKind = "-";

}  // namespace torvane::stand_in
