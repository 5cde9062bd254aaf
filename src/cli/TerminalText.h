#pragma once

#include <string>
#include <string_view>

namespace torvane {

// A module's text as a terminal may show it, so that a trigger text cannot retitle, clear or
// recolour the user's terminal: what a terminal would act on rather than show is written as
// \xNN. That is the C0 controls but tab and line feed, and DEL; off Windows also the C1
// controls, which an 8-bit terminal obeys: the characters U+0080 to U+009F as their code
// point, and the bytes 0x80 to 0x9F that are not part of a UTF-8 character (a module in
// Latin-1). Windows' code pages show those bytes as letters.
//
// Text written in pieces is shown as one: a UTF-8 character cut at the end of a piece waits
// for the rest.
class TerminalEscaper {
 public:
  // What the terminal is shown of the next bytes.
  std::string show(std::string_view bytes);
  // What is shown of bytes still waiting for the rest of a character that never came.
  std::string finish();

 private:
  std::string waiting_;
};

// The whole text as a terminal may show it.
std::string escapedForTerminal(std::string_view text);

}  // namespace torvane
