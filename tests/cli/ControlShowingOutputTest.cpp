/*
 * Checks that a ControlShowingOutput set on a stream turns control characters written to that
 * stream into visible \x text while it lives, leaves tabs, line feeds and letters alone, and that
 * later text follows in order once it is gone.
 */
#include "cli/ControlShowingOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace torvane {
namespace {

TEST(ControlShowingOutput, ShowsWhatATerminalWouldActOnAndPassesTheRest) {
  static const struct {
    const char* what;
    std::string written;
    std::string shown;
  } cases[] = {
      {"a colour escape", "<b>X\x1b[31mRED", "<b>X\\x1b[31mRED"},
      {"a title escape ended by a bell", "\x1b]0;t\x07", "\\x1b]0;t\\x07"},
      {"backspace, delete and zero", std::string("a\b\x7f\0", 4), "a\\x08\\x7f\\x00"},
      {"layout stays", "a\tb\nc\n", "a\tb\nc\n"},
      {"a carriage return that would write over the line", "safe\revil\r\n", "safe\\x0devil\\x0d\n"},
      {"UTF-8 and Latin-1 stay", "\xC3\xA9\xE9", "\xC3\xA9\xE9"},
      {"a C1 control sequence",
       "\xC2\x9b"
       "2J\x9b"
       "31m",
       "\\x9b2J\\x9b31m"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    {
      ControlShowingOutput shown(out);
      out << c.written;
      out.put('.');
    }
    out << "|after";
    EXPECT_EQ(out.str(), c.shown + ".|after") << c.what;
  }
}

TEST(ControlShowingOutput, ShowsACharacterWrittenInPiecesAsOne) {
  std::ostringstream out;
  {
    ControlShowingOutput shown(out);
    out << "\xC2";
    out.put('\x9b');
    out << "1m\xC3" << std::flush << "\xA9\xF0\x9F";
    out << "\x98\x80 \xF0\x90";
  }
  // The bytes F0 9F and 98 80 come in separate writes yet stay one character. The closing F0 90 is
  // never completed, so it ends as single bytes: F0 passes and 90, a C1 value, is escaped.
  EXPECT_EQ(out.str(), "\\x9b1m\xC3\xA9\xF0\x9F\x98\x80 \xF0\\x90");
}

}  // namespace
}  // namespace torvane
