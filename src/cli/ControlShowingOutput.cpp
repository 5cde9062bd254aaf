/*
 * Swaps itself in as the stream's buffer and filters each byte on its way to the old one, in
 * single writes and in blocks alike.
 */
#include "cli/ControlShowingOutput.h"

#include "cli/TerminalText.h"

namespace torvane {

ControlShowingOutput::ControlShowingOutput(std::ostream& stream) : stream_(stream), target_(*stream.rdbuf()) {
  stream_.rdbuf(this);
}

ControlShowingOutput::~ControlShowingOutput() {
  stream_.flush();
  // Without this the stream would keep a pointer to a destroyed buffer.
  stream_.rdbuf(&target_);
}

bool ControlShowingOutput::put(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (!actsOnTerminal(byte)) return target_.sputc(c) != traits_type::eof();
  constexpr char digits[] = "0123456789abcdef";
  const char shown[] = {'\\', 'x', digits[byte >> 4], digits[byte & 0x0F]};
  return target_.sputn(shown, sizeof shown) == static_cast<std::streamsize>(sizeof shown);
}

ControlShowingOutput::int_type ControlShowingOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return put(traits_type::to_char_type(c)) ? c : traits_type::eof();
}

std::streamsize ControlShowingOutput::xsputn(const char* text, std::streamsize count) {
  std::streamsize written = 0;
  while (written < count && put(text[written])) ++written;
  // A short count tells the stream that the target refused a byte.
  return written;
}

}  // namespace torvane
