#pragma once

#include <cstddef>
#include <functional>

namespace torvane::testing {

// Runs the work on a thread with a stack of that many bytes and waits for it, so that a
// recursion over the depth of a document overflows here rather than passing on a large stack.
void runOnStackOf(std::size_t bytes, const std::function<void()>& work);

inline constexpr std::size_t kModestStack = std::size_t{1} << 20;

}  // namespace torvane::testing
