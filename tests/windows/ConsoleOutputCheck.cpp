// Checks that text written through ConsoleCodePageOutput reaches its stream in the console's
// code page: whole lines converted from the ANSI code page (Windows-1252 here), a line written
// in pieces converted once it ends, and an unended line on a flush.
#include <windows.h>

#include <iostream>
#include <sstream>
#include <string>

#include "cli/ConsoleCodePageOutput.h"

namespace {

int faults = 0;

void expect(const std::string& got, const std::string& wanted, const std::string& what) {
  if (got == wanted) return;
  std::cerr << "console_output_check: " << what << ": got";
  for (unsigned char c : got) std::cerr << ' ' << std::hex << static_cast<int>(c);
  std::cerr << std::dec << "\n";
  ++faults;
}

constexpr unsigned kOemUnitedStates = 437;

}  // namespace

int main() {
  if (GetACP() != 1252) {
    std::cerr << "console_output_check: the ANSI code page is " << GetACP() << ", not 1252\n";
    return 1;
  }
  std::ostringstream console;
  {
    torvane::ConsoleCodePageOutput output(console, kOemUnitedStates);
    // "Übersicht" and "café" in Windows-1252.
    console << "\xDC"
               "bersicht\n";
    expect(console.str(),
           "\x9A"
           "bersicht\n",
           "a whole line, at once");
    console << "caf";
    expect(console.str(),
           "\x9A"
           "bersicht\n",
           "a line not yet ended, held back");
    console << "\xE9\n";
    console << "no end \xC4";
    console.flush();
  }
  // In code page 437: Ü is 0x9A, é is 0x82, Ä is 0x8E.
  expect(console.str(),
         "\x9A"
         "bersicht\ncaf\x82\nno end \x8E",
         "the converted text");
  return faults == 0 ? 0 : 1;
}
