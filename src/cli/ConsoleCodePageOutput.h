#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace torvane {

// Windows only. Stands between a stream on a console and its buffer while it lives: the
// program's text, in the ANSI code page, is written in the console's own code page (an OEM one,
// as a rule), a line at a time, so that a report's accented letters read as they do in the log.
class ConsoleCodePageOutput : public std::streambuf {
 public:
  ConsoleCodePageOutput(std::ostream& stream, unsigned consoleCodePage);
  ~ConsoleCodePageOutput() override;
  ConsoleCodePageOutput(const ConsoleCodePageOutput&) = delete;
  ConsoleCodePageOutput& operator=(const ConsoleCodePageOutput&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // Whole lines only, so that no character of a double-byte code page is cut in two.
  bool writePending(std::size_t end);

  std::ostream& stream_;
  std::streambuf& target_;
  const unsigned consoleCodePage_;
  std::string pending_;
};

}  // namespace torvane
