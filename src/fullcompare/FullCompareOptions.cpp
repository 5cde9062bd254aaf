/*
 * Translates between the option words of a full comparison and their values, in both directions.
 * One table per option serves the parsing and the help text, so a word added to a table is
 * accepted and listed at once. Table order is the order of the words in every text and list built
 * here.
 */
#include "fullcompare/FullCompareOptions.h"

#include <array>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>

namespace torvane {

namespace {

struct IgnoreWord {
  std::string_view word;
  // A pointer to member, so that one loop can set or read whichever flag the word stands for.
  bool IgnoreOptions::*flag;
};

constexpr std::array<IgnoreWord, 5> kIgnoreWords = {{
    {"case", &IgnoreOptions::letterCase},
    {"whitespace", &IgnoreOptions::whitespace},
    {"comments", &IgnoreOptions::comments},
    {"coordinates", &IgnoreOptions::coordinates},
    {"inherited", &IgnoreOptions::inherited},
}};

struct FormatWord {
  std::string_view word;
  ReportFormat format;
};

constexpr std::array<FormatWord, 3> kFormatWords = {{
    {"text", ReportFormat::Text},
    {"json", ReportFormat::Json},
    {"html", ReportFormat::Html},
}};

}  // namespace

std::string parseIgnoreList(const std::string& list, IgnoreOptions& options) {
  std::istringstream words(list);
  std::string word;
  // An empty list yields no word and is valid, and so is one trailing comma. An empty word
  // elsewhere, as in "case,,comments", is unknown, and so is a word with a blank around it.
  while (std::getline(words, word, ',')) {
    bool known = false;
    for (const auto& entry : kIgnoreWords)
      if (entry.word == word) {
        options.*entry.flag = true;
        known = true;
      }
    // Flags set by earlier words stay set when a later word is refused.
    if (!known) return "Unknown --ignore word \"" + word + "\" (use " + ignoreWords() + ")";
  }
  return {};
}

std::string ignoreWords() {
  std::string text;
  for (const auto& entry : kIgnoreWords) text += (text.empty() ? "" : ",") + std::string(entry.word);
  return text;
}

std::vector<std::string> ignoredWords(const IgnoreOptions& options) {
  std::vector<std::string> words;
  for (const auto& entry : kIgnoreWords)
    if (options.*entry.flag) words.emplace_back(entry.word);
  return words;
}

std::string reportFormatWords() {
  std::string text;
  for (std::size_t i = 0; i < kFormatWords.size(); ++i) {
    // The last word is joined by "or", the ones between by a comma.
    if (i > 0) text += i + 1 == kFormatWords.size() ? " or " : ", ";
    text += kFormatWords[i].word;
  }
  return text;
}

bool parseReportFormat(const std::string& word, ReportFormat& format) {
  for (const auto& entry : kFormatWords)
    if (entry.word == word) {
      format = entry.format;
      return true;
    }
  // The caller's format is left as it was.
  return false;
}

}  // namespace torvane
