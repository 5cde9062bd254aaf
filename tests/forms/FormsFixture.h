#pragma once

#include <string>

namespace torvane::testing {

// The path of a fixture of these tests.
inline std::string formsFixture(const std::string& name) {
  return std::string(TORVANE_SOURCE_DIR) + "/tests/forms/fixtures/" + name;
}

}  // namespace torvane::testing
