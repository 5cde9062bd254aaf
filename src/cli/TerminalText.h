#pragma once

#include <string>
#include <string_view>

namespace torvane {

// A module's text as a terminal may show it: characters that a terminal would act on (below
// U+0020 other than tab and line feed, and DEL) written as \xNN, so that a trigger text cannot
// retitle or clear the user's terminal.
std::string escapedForTerminal(std::string_view text);
// Whether a terminal would act on the byte rather than show it.
bool actsOnTerminal(unsigned char byte);

}  // namespace torvane
