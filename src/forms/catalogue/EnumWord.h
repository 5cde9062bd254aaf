#pragma once

#include <cstdint>

namespace torvane {

// A word of an enumerated property and the number it stands for.
struct EnumWord {
  const char* word;
  std::int32_t number;
};

}  // namespace torvane
