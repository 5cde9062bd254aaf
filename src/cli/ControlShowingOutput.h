#pragma once

#include <ostream>
#include <streambuf>
#include <string_view>

#include "cli/TerminalText.h"

namespace torvane {

// Stands between a stream and its buffer while it lives: what is written passes on, each control character
// that a terminal would act on rather than show (an escape sequence, a bell, a backspace, a carriage
// return that would write over the line: bytes a module's names and texts may hold) written as \xNN,
// as TerminalEscaper shows it. Line feeds and tabs pass as they are.
class ControlShowingOutput : public std::streambuf {
 public:
  explicit ControlShowingOutput(std::ostream& stream);
  ~ControlShowingOutput() override;
  ControlShowingOutput(const ControlShowingOutput&) = delete;
  ControlShowingOutput& operator=(const ControlShowingOutput&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override { return target_.pubsync(); }

 private:
  bool put(std::string_view bytes);

  std::ostream& stream_;
  std::streambuf& target_;
  TerminalEscaper escaper_;
};

}  // namespace torvane
