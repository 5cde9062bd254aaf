#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace torvane {

// A short list of constants that fits in a constant table row.
template <typename T, std::size_t Capacity>
class FixedList {
 public:
  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) items_[size_++] = item;
  }

  constexpr std::span<const T> view() const { return {items_.data(), size_}; }

 private:
  std::array<T, Capacity> items_{};
  std::size_t size_ = 0;
};

}  // namespace torvane
