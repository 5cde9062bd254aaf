#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace torvane::store {

// Room for runs of small values kept until their owner goes, taken from chunks that grow with
// it, so that each object of a module costs no allocation of its own and the module's go in few
// frees. A run's values are left for the taker to write.
template <typename Value>
class ChunkedStorage {
 public:
  Value* take(std::size_t count) {
    if (count == 0) return nullptr;
    if (used_ + count > capacity_) {
      const std::size_t grown = std::min(std::max(kFirstChunk, capacity_ * 2), kLargestChunk);
      capacity_ = std::max(grown, count);
      chunks_.push_back(std::make_unique_for_overwrite<Value[]>(capacity_));
      used_ = 0;
    }
    Value* run = chunks_.back().get() + used_;
    used_ += count;
    return run;
  }

 private:
  static constexpr std::size_t kFirstChunk = 256;
  static constexpr std::size_t kLargestChunk = std::size_t{1} << 16;

  std::vector<std::unique_ptr<Value[]>> chunks_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace torvane::store
