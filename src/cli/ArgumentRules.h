#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operation/ObjectTypes.h"
#include "replace/ReplaceRequest.h"
#include "workspace/Pages.h"

namespace torvane {

// The names that --kinds takes, one per Find page box.
struct FindKindName {
  std::string_view name;
  FindBox box;
};

extern const std::array<FindKindName, 15> kFindKindNames;

// "alerts, blocks, ..." for messages and help.
std::string findKindNamesText();
// "ALERT, BLOCK, ..." likewise.
std::string objectTypeTexts();

// Each check returns what is wrong with an argument, or the empty text when nothing is.

// A text for an upper-case box that accepts at most limit characters.
std::string boxTextProblem(std::string_view text, std::size_t limit);

// One of the thirteen type texts, in any case.
std::string objectTypeProblem(std::string_view text);

// A comma-separated list of --kinds names; blanks around a name and empty names are ignored.
std::string kindsProblem(std::string_view list);

// A module path that names a directory, which no load could open.
std::string modulePathProblem(std::string_view path);

// The type of a text typed in any case; none for a text that names no type.
std::optional<ObjectType> typedObjectType(std::string_view text);

// Ticks the boxes of the listed kinds on the page, as clicks do.
void tickKinds(std::string_view list, FindPage& page);

// "trigger-text, pu-text, ..." for messages and help.
std::string replacedTextNamesText();
// A comma-separated list of --in names, read as --kinds is.
std::string replacedTextsProblem(std::string_view list);
// Selects the listed texts.
void selectReplacedTexts(std::string_view list, ReplacedTexts& texts);

inline constexpr const char* kNoLogFile = "-";

// --log "-", or the null device: the report is printed from memory, and no log file is written.
bool namesNoLogFile(const std::optional<std::string>& logOption);

// --log as given, or else the document's path with the default "Log File:" setting.
std::string logPathFor(const std::optional<std::string>& logOption, const std::string& startDirectory);

// A module argument that the module list's duplicate rule left out, and the listed entry that
// begins with it without regard to case.
struct DroppedModule {
  std::string path;
  std::string listed;
  bool operator==(const DroppedModule&) const = default;
};

struct ListedModules {
  std::vector<std::string> modules;  // in the module list's order
  std::vector<DroppedModule> dropped;
};

// The modules in the module list's order, after its duplicate rule, and those it left out.
ListedModules listedModules(const std::vector<std::string>& arguments);

// The line that tells why a module argument was left out.
std::string droppedModuleLine(const DroppedModule& dropped);

// The line that tells that a module argument was left out as the template of its own run.
std::string templateLeftOutLine(const std::string& path);

// A message box's text on one line: each line break, with the blanks around it, becomes one blank.
std::string oneLine(std::string_view text);

}  // namespace torvane
