#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace torvane::store {

// Room for runs of small values kept until their owner goes, taken from chunks that grow with
// it, so that each object of a module costs no allocation of its own and the module's go in few
// frees. A run is left for the taker to write: its values are plain data, made by being written.
template <typename Value>
class ChunkedStorage {
  static_assert(std::is_trivially_copyable_v<Value> && std::is_trivially_destructible_v<Value>);

 public:
  ChunkedStorage() = default;
  ChunkedStorage(const ChunkedStorage&) = delete;
  ChunkedStorage& operator=(const ChunkedStorage&) = delete;
  ~ChunkedStorage() {
    for (const auto& chunk : chunks_) std::allocator<Value>().deallocate(chunk.values, chunk.capacity);
  }

  Value* take(std::size_t count) {
    if (count == 0) return nullptr;
    if (used_ + count > capacity_) {
      const std::size_t grown = std::min(std::max(kFirstChunk, capacity_ * 2), kLargestChunk);
      const std::size_t capacity = std::max(grown, count);
      chunks_.reserve(chunks_.size() + 1);
      chunks_.push_back({std::allocator<Value>().allocate(capacity), capacity});
      capacity_ = capacity;
      used_ = 0;
    }
    Value* run = chunks_.back().values + used_;
    used_ += count;
    return run;
  }

 private:
  static constexpr std::size_t kFirstChunk = 256;
  static constexpr std::size_t kLargestChunk = std::size_t{1} << 16;

  struct Chunk {
    Value* values;
    std::size_t capacity;
  };
  std::vector<Chunk> chunks_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace torvane::store
