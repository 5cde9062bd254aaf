/*
 * Rewrites text for a terminal byte by byte or character by character, replacing controls with
 * escapes and copying the rest. TerminalEscaper keeps the tail of a cut character in waiting_
 * between calls to show, so pieces must be given in order and finish called after the last one.
 * escapedForTerminal does both for a text that is already whole.
 */
#include "cli/TerminalText.h"

#include "ui/ByteEscape.h"
#include "ui/Utf8Character.h"

namespace torvane {

namespace {

#ifdef _WIN32
constexpr bool kShowsC1Controls = false;
#else
constexpr bool kShowsC1Controls = true;
#endif

constexpr std::size_t kLongestCharacter = 4;

bool isC0Control(char32_t code) { return (code < 0x20 && code != '\t' && code != '\n') || code == 0x7F; }
bool isC1Control(char32_t code) { return code >= 0x80 && code <= 0x9F; }

// A byte that is no part of a UTF-8 character.
void appendByte(std::string& shown, unsigned char byte) {
  if (isC0Control(byte) || (kShowsC1Controls && isC1Control(byte)))
    shown += hexEscape(byte);
  else
    shown += static_cast<char>(byte);
}

// Whether the bytes begin a well-formed UTF-8 character that they cut short: completed with
// continuation bytes, one of which every lead byte allows second, they make one longer.
bool isCutCharacter(std::string_view bytes) {
  if (bytes.size() >= kLongestCharacter) return false;
  // UTF-8 narrows the second byte after some leads: E0 needs A0 to BF and F0 needs 90 to BF, while
  // ED stops at 9F and F4 at 8F, so one trial byte would not serve them all.
  for (const char second : {'\x80', '\x90', '\xA0'}) {
    std::string completed(bytes);
    if (completed.size() == 1) completed += second;
    completed.resize(kLongestCharacter, '\x80');
    const auto character = utf8CharacterAt(completed);
    // E2 82 is padded to E2 82 80 80, which reads as a character of 3 bytes; 3 is more than the 2
    // given, so the rest is still to come.
    if (character && character->length > bytes.size()) return true;
  }
  return false;
}

}  // namespace

std::string TerminalEscaper::show(std::string_view bytes) {
  std::string text = std::move(waiting_);
  waiting_.clear();
  text.append(bytes);
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = std::string_view(text).substr(at);
    const auto byte = static_cast<unsigned char>(rest.front());
    // On Windows every byte takes this branch, so nothing ever waits there.
    if (byte < 0x80 || !kShowsC1Controls) {
      appendByte(shown, byte);
      ++at;
    } else if (const auto character = utf8CharacterAt(rest)) {
      if (isC1Control(character->code))
        shown += hexEscape(character->code);
      else
        shown.append(rest.substr(0, character->length));
      at += character->length;
    } else if (isCutCharacter(rest)) {
      waiting_ = rest;
      break;
    } else {
      appendByte(shown, byte);
      ++at;
    }
  }
  return shown;
}

std::string TerminalEscaper::finish() {
  std::string shown;
  // Each byte is judged alone: off Windows a waiting E2 82 gives E2 as it is and 82 as an escape.
  for (const char c : waiting_) appendByte(shown, static_cast<unsigned char>(c));
  waiting_.clear();
  return shown;
}

std::string escapedForTerminal(std::string_view text) {
  TerminalEscaper escaper;
  std::string shown = escaper.show(text);
  return shown + escaper.finish();
}

}  // namespace torvane
