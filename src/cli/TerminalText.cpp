#include "cli/TerminalText.h"

namespace torvane {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

bool actsOnTerminal(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F; }

}  // namespace

std::string escapedForTerminal(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (!actsOnTerminal(byte)) {
      shown += c;
      continue;
    }
    shown += "\\x";
    shown += kHexDigits[byte >> 4];
    shown += kHexDigits[byte & 0x0F];
  }
  return shown;
}

TerminalEscapingBuffer::int_type TerminalEscapingBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char character = traits_type::to_char_type(c);
  return xsputn(&character, 1) == 1 ? c : traits_type::eof();
}

std::streamsize TerminalEscapingBuffer::xsputn(const char* text, std::streamsize count) {
  const std::string shown = escapedForTerminal({text, static_cast<std::size_t>(count)});
  const auto size = static_cast<std::streamsize>(shown.size());
  return target_->sputn(shown.data(), size) == size ? count : 0;
}

}  // namespace torvane
