/*
 * Puts itself between a stream and its buffer and passes what is written through escaper_ on its
 * way to the original buffer. The destructor writes what the escaper still holds and gives the
 * stream its buffer back, so the stream has to outlive the object.
 */
#include "cli/ControlShowingOutput.h"

#include <string>

namespace torvane {

ControlShowingOutput::ControlShowingOutput(std::ostream& stream) : stream_(stream), target_(*stream.rdbuf()) {
  stream_.rdbuf(this);
}

ControlShowingOutput::~ControlShowingOutput() {
  const std::string rest = escaper_.finish();
  target_.sputn(rest.data(), static_cast<std::streamsize>(rest.size()));
  stream_.flush();
  stream_.rdbuf(&target_);
}

bool ControlShowingOutput::put(std::string_view bytes) {
  const std::string shown = escaper_.show(bytes);
  return target_.sputn(shown.data(), static_cast<std::streamsize>(shown.size())) ==
         static_cast<std::streamsize>(shown.size());
}

ControlShowingOutput::int_type ControlShowingOutput::overflow(int_type c) {
  // There is no character to write; a value other than eof reports success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return put({&byte, 1}) ? c : traits_type::eof();
}

std::streamsize ControlShowingOutput::xsputn(const char* text, std::streamsize count) {
  return put({text, static_cast<std::size_t>(count)}) ? count : 0;
}

}  // namespace torvane
