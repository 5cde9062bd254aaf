#pragma once

#include <streambuf>
#include <string>
#include <string_view>

namespace torvane {

// A module's text as a terminal may show it: characters that a terminal would act on (below
// U+0020 other than tab and line feed, and DEL) written as \xNN, so that a trigger text cannot
// retitle or clear the user's terminal.
std::string escapedForTerminal(std::string_view text);

// Writes everything through to another buffer, escaped for a terminal.
class TerminalEscapingBuffer : public std::streambuf {
 public:
  explicit TerminalEscapingBuffer(std::streambuf* target) : target_(target) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override { return target_->pubsync(); }

 private:
  std::streambuf* target_;
};

}  // namespace torvane
