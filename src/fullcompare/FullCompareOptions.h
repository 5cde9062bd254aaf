#pragma once

#include <string>
#include <vector>

namespace torvane {

// What a full comparison leaves out (--ignore).
struct IgnoreOptions {
  bool letterCase = false;   // case: in PL/SQL and other texts
  bool whitespace = false;   // whitespace: blanks in PL/SQL
  bool comments = false;     // comments: PL/SQL -- and /* */ comments
  bool coordinates = false;  // coordinates: positions, sizes, font sizes and scaling
  bool inherited = false;    // inherited: values inherited from the subclass parent
};

// Lines of context around each run of changed lines of a text, unless asked otherwise (-U N).
inline constexpr int kDefaultContextLines = 3;

// How a full comparison compares: what it leaves out and how much of a text it shows.
struct ComparisonOptions {
  IgnoreOptions ignore;
  int contextLines = kDefaultContextLines;
};

// Reads a comma-separated list of the words above; the problem text is empty when it is valid.
std::string parseIgnoreList(const std::string& list, IgnoreOptions& options);

// The words that parseIgnoreList takes, for help texts.
std::string ignoreWords();

// The words of the options that are set, in the order of the help text.
std::vector<std::string> ignoredWords(const IgnoreOptions& options);

enum class ReportFormat { Text, Json, Html };

// Reads "text", "json" or "html"; false for any other word.
bool parseReportFormat(const std::string& word, ReportFormat& format);

// The words that parseReportFormat takes, for help texts: "text, json or html".
std::string reportFormatWords();

}  // namespace torvane
