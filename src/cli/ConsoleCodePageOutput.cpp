/*
 * Replaces a stream's buffer with one that collects text, converts it from the ANSI code page to
 * the console's through UTF-16, and passes it to the original buffer. overflow and xsputn hold
 * text back until a newline completes a line; sync and the destructor write what is left.
 */
#include "cli/ConsoleCodePageOutput.h"

#include <windows.h>

namespace torvane {

namespace {

std::string inCodePage(const std::string& ansi, unsigned codePage) {
  // MultiByteToWideChar fails on a length of 0.
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  // Each conversion is called twice, first for the size only. An é, E9 in code page 1252, becomes
  // 82 in 850.
  const int wide = MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, text.data(), wide);
  const int bytes = WideCharToMultiByte(codePage, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string converted(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), wide, converted.data(), bytes, nullptr, nullptr);
  return converted;
}

}  // namespace

ConsoleCodePageOutput::ConsoleCodePageOutput(std::ostream& stream, unsigned consoleCodePage)
    : stream_(stream), target_(*stream.rdbuf()), consoleCodePage_(consoleCodePage) {
  stream_.rdbuf(this);
}

ConsoleCodePageOutput::~ConsoleCodePageOutput() {
  // Writes an unfinished last line before the stream gets its own buffer back.
  sync();
  stream_.rdbuf(&target_);
}

bool ConsoleCodePageOutput::writePending(std::size_t end) {
  const std::string converted = inCodePage(pending_.substr(0, end), consoleCodePage_);
  pending_.erase(0, end);
  return target_.sputn(converted.data(), static_cast<std::streamsize>(converted.size())) ==
         static_cast<std::streamsize>(converted.size());
}

ConsoleCodePageOutput::int_type ConsoleCodePageOutput::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_ += traits_type::to_char_type(c);
  if (traits_type::to_char_type(c) == '\n' && !writePending(pending_.size())) return traits_type::eof();
  return c;
}

std::streamsize ConsoleCodePageOutput::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  // With "ab\ncd" pending the newline is at 2, so three bytes go out and cd waits.
  const auto lineEnd = pending_.rfind('\n');
  if (lineEnd != std::string::npos && !writePending(lineEnd + 1)) return 0;
  return count;
}

int ConsoleCodePageOutput::sync() {
  if (!writePending(pending_.size())) return -1;
  return target_.pubsync();
}

}  // namespace torvane
