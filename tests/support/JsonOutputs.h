#pragma once

#include <string>

namespace torvane::testing {

// Keeps a JSON document that a test made in the directory that TORVANE_JSON_OUTPUT_DIR names,
// for the schema test to validate every document of the suite; nothing when it is unset.
// Gives the document back, for use in place.
const std::string& keptJson(const std::string& document);

}  // namespace torvane::testing
