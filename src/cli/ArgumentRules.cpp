/*
 * Turns command-line argument text into settings and messages, and words the lines about arguments
 * that were left out. Comma-separated lists go through one splitter, shared by the checks and the
 * functions that apply them, so both see the same names. A check hands back a message, empty when
 * the argument is acceptable, while the applying functions skip unknown names silently; a caller
 * that wants a bad name reported has to run the check first.
 */
#include "cli/ArgumentRules.h"

#include <filesystem>
#include <system_error>

#include "replace/ReplaceTargets.h"
#include "ui/NativePath.h"
#include "ui/UpperCase.h"
#include "workspace/Document.h"
#include "workspace/ModuleList.h"

namespace torvane {

// Names are matched exactly, in lower case as written here, and the help and error texts list them
// in this order.
const std::array<FindKindName, 15> kFindKindNames = {{
    {"alerts", FindBox::Alerts},
    {"blocks", FindBox::Blocks},
    {"canvas", FindBox::Canvas},
    {"comments", FindBox::Comments},
    {"editors", FindBox::Editors},
    {"items", FindBox::Items},
    {"lov", FindBox::ListOfValues},
    {"pu-name", FindBox::ProgramUnitName},
    {"pu-text", FindBox::ProgramUnitText},
    {"record-groups", FindBox::RecordGroups},
    {"trigger-name", FindBox::TriggerName},
    {"trigger-text", FindBox::TriggerText},
    {"visual-attributes", FindBox::VisualAttributes},
    {"windows", FindBox::Windows},
    {"attached-library", FindBox::AttachedLibrary},
}};

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Calls use(name) for every non-empty name of a comma-separated list.
template <typename Use>
void forEachListedName(std::string_view list, Use use) {
  while (true) {
    const auto comma = list.find(',');
    // With no comma left, substr(0, npos) takes the whole remainder, so the last name is used
    // before the return. For "items, ,lov" the pieces are "items", " " and "lov"; the middle one
    // trims to nothing and is skipped.
    const auto name = trimmed(list.substr(0, comma));
    if (!name.empty()) use(name);
    if (comma == std::string_view::npos) return;
    list.remove_prefix(comma + 1);
  }
}

const FindKindName* findKindNamed(std::string_view name) {
  for (const auto& kind : kFindKindNames)
    if (kind.name == name) return &kind;
  return nullptr;
}

const ReplacedTextKind* replacedTextNamed(std::string_view name) {
  for (const auto& kind : replacedTextKinds())
    if (kind.option == name) return &kind;
  return nullptr;
}

}  // namespace

std::string replacedTextNamesText() {
  std::string names;
  for (const auto& kind : replacedTextKinds()) {
    if (!names.empty()) names += ", ";
    names += kind.option;
  }
  return names;
}

std::string replacedTextsProblem(std::string_view list) {
  std::string problem;
  forEachListedName(list, [&](std::string_view name) {
    // The first unknown name sets the message and later ones leave it alone.
    if (problem.empty() && replacedTextNamed(name) == nullptr)
      problem = "'" + std::string(name) + "' is not a text; the texts are " + replacedTextNamesText();
  });
  return problem;
}

void selectReplacedTexts(std::string_view list, ReplacedTexts& texts) {
  forEachListedName(list, [&](std::string_view name) {
    // Flags are only set here, not cleared, so texts already selected stay selected.
    if (const auto* kind = replacedTextNamed(name)) texts.*kind->flag = true;
  });
}

std::string findKindNamesText() {
  std::string names;
  for (const auto& kind : kFindKindNames) {
    if (!names.empty()) names += ", ";
    names += kind.name;
  }
  return names;
}

std::string objectTypeTexts() {
  std::string texts;
  for (const auto& type : kObjectTypes) {
    if (!texts.empty()) texts += ", ";
    texts += type.word;
  }
  return texts;
}

std::string boxTextProblem(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return {};
  return "has " + std::to_string(text.size()) + " characters; the box accepts at most " +
         std::to_string(limit);
}

std::string modulePathProblem(std::string_view path) {
  std::error_code error;
  // The overload with an error code reports failure without throwing; a path that does not exist
  // gives false and passes this check.
  if (!std::filesystem::is_directory(nativePath(path), error)) return {};
  return "'" + std::string(path) + "' is a directory, not a module file";
}

std::optional<ObjectType> typedObjectType(std::string_view text) {
  return parseObjectType(upperCased(std::string(text)));
}

std::string objectTypeProblem(std::string_view text) {
  if (typedObjectType(text)) return {};
  return "'" + std::string(text) + "' is not a type; the types are " + objectTypeTexts();
}

std::string kindsProblem(std::string_view list) {
  std::string problem;
  forEachListedName(list, [&](std::string_view name) {
    if (problem.empty() && findKindNamed(name) == nullptr)
      problem = "'" + std::string(name) + "' is not a kind; the kinds are " + findKindNamesText();
  });
  return problem;
}

void tickKinds(std::string_view list, FindPage& page) {
  forEachListedName(list, [&](std::string_view name) {
    if (const auto* kind = findKindNamed(name)) page.click(kind->box, true);
  });
}

bool namesNoLogFile(const std::optional<std::string>& logOption) {
  if (!logOption) return false;
  std::error_code error;
  // The file system is asked only when neither text test matches, which catches the null device
  // reached through another path. A log that does not exist yet yields false instead of an
  // exception.
  return *logOption == kNoLogFile || namesNullDevice(*logOption) ||
         (std::filesystem::equivalent(nativePath(*logOption), nativePath(kNullDeviceName), error) && !error);
}

std::string logPathFor(const std::optional<std::string>& logOption, const std::string& startDirectory) {
  if (logOption) return *logOption;
  Document document(startDirectory);
  document.setLogFileName(kDefaultLogFileName);
  return document.logPath();
}

ListedModules listedModules(const std::vector<std::string>& arguments) {
  ModuleList list;
  ListedModules listed;
  // The entry behind a refusal is looked up at once and copied, while the list is still as add saw
  // it. The cast relies on findPrefix finding an entry for every path that add refuses, since a
  // negative index would turn into a huge one.
  for (const auto& path : arguments)
    if (!list.add(path))
      listed.dropped.push_back({path, list.entries()[static_cast<std::size_t>(list.findPrefix(path))]});
  listed.modules = list.entries();
  return listed;
}

std::string droppedModuleLine(const DroppedModule& dropped) {
  // The listed entry begins with the path in any case, so one as long is the same path.
  if (dropped.listed.size() == dropped.path.size())
    return "Left out: " + dropped.path + ", listed already as " + dropped.listed;
  // Reached when the lengths differ: "forms/a" is left out when "forms/a.fmb" is listed.
  return "Left out: " + dropped.path + ", as the listed " + dropped.listed + " begins with it";
}

std::string templateLeftOutLine(const std::string& path) {
  return "Left out: " + path + ", the template itself";
}

std::string oneLine(std::string_view text) {
  std::string line;
  // A break is only noted, then written as one blank when the next non-blank character arrives. So
  // "\r\n" or several breaks in a row give a single blank, and breaks at either end give none:
  // "Saved \r\n  twice" becomes "Saved twice".
  bool pendingBreak = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      while (!line.empty() && isBlank(line.back())) line.pop_back();
      pendingBreak = true;
      continue;
    }
    if (pendingBreak && isBlank(c)) continue;
    if (pendingBreak && !line.empty()) line += ' ';
    pendingBreak = false;
    line += c;
  }
  return line;
}

}  // namespace torvane
