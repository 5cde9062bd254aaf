#pragma once

#include <array>
#include <memory>
#include <optional>

namespace torvane {

enum class LockKey { Caps, Num, Scroll };

inline constexpr std::array<LockKey, 3> kLockKeys = {LockKey::Caps, LockKey::Num, LockKey::Scroll};

// The state of the keyboard's lock keys as the platform tells it: on Windows the key
// state, on X11 the indicators of the keyboard extension.
class LockKeys {
 public:
  LockKeys();
  ~LockKeys();
  LockKeys(const LockKeys&) = delete;
  LockKeys& operator=(const LockKeys&) = delete;

  // Whether the lock is on; nothing where the platform cannot tell.
  std::optional<bool> isOn(LockKey key) const;

 private:
  class Source;
  std::unique_ptr<Source> source_;
};

}  // namespace torvane
