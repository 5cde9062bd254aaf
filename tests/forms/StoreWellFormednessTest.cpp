#include "forms/store/xml/WellFormedness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace torvane::store {
namespace {

// The bytes are looked at in blocks: a refused byte is found, on its line, wherever it lies
// among bytes that are allowed.
TEST(StoreWellFormedness, FindsTheFirstControlCharacterWhereverItLies) {
  const std::string allowed = "<a b=\"x\">\t\r\n</a>\n";  // two lines in 17 bytes
  const std::string many = allowed + allowed + allowed + allowed + allowed;
  const auto refused = [](const std::string& code, int line) {
    return "the control character " + code + " on line " + std::to_string(line) +
           ", which XML does not allow";
  };
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {many + many, std::nullopt},
      {"\x01" + many, refused("U+0001", 1)},
      {std::string(63, 'x') + "\x0B" + many, refused("U+000B", 1)},  // a block's last byte
      {many + "\x1F" + "\x02", refused("U+001F", 11)},               // after the last whole block
      {allowed + allowed + allowed + "\x0C" + many, refused("U+000C", 7)},
  };
  for (const auto& [bytes, problem] : cases) EXPECT_EQ(controlCharacterProblem(bytes), problem) << bytes;
}

}  // namespace
}  // namespace torvane::store
