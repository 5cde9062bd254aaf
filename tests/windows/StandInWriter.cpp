// Writes the stand-in library's exports and its module-definition file from the ordinal
// table, so that the stand-in exports exactly what the table lists, each by ordinal only.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/ObjectKind.h"
#include "forms/OrdinalTable.h"

namespace torvane {
namespace {

// One export: its ordinal, the dispatcher it forwards to and the argument types it takes.
struct Export {
  int ordinal;
  // Empty for the library-wide operations, whose dispatchers take no kind.
  std::optional<ObjectKind> kind;
  // Must be the name of a function in torvane::stand_in, as it is written into the call unchanged.
  // The view does not own its text.
  std::string_view dispatcher;
  // The types as source text, without the ordinal and kind, which the export supplies itself.
  // Their number also sets the size in the stdcall symbol.
  std::vector<std::string_view> parameters;
};

using Parameters = std::vector<std::string_view>;

// Each list must match the dispatcher's parameters after the ordinal and kind, in the same order.
Parameters kindParameters(ObjectKind kind, KindOperation operation) {
  switch (operation) {
    case KindOperation::Create:
      // Attaching takes a reserved number before the library's name, so this kind has five
      // arguments where the others have four.
      if (kind == ObjectKind::AttachedLibrary)
        return {"fl::Handle", "fl::Handle", "fl::Handle*", "std::int32_t", "fl::Text"};
      return {"fl::Handle", "fl::Handle", "fl::Handle*", "fl::Text"};
    case KindOperation::Destroy:
    case KindOperation::IsSubclassed:
      return {"fl::Handle", "fl::Handle"};
    case KindOperation::Copy:
      return {"fl::Handle", "fl::Handle", "fl::Handle", "fl::Handle*", "fl::Text"};
    case KindOperation::GetBool:
    case KindOperation::GetNum:
      return {"fl::Handle", "fl::Handle", "std::int32_t", "std::int32_t*"};
    case KindOperation::GetObj:
      return {"fl::Handle", "fl::Handle", "std::int32_t", "fl::Handle*"};
    case KindOperation::GetText:
      return {"fl::Handle", "fl::Handle", "std::int32_t", "fl::Text*"};
    case KindOperation::Subclass:
      return {"fl::Handle", "fl::Handle", "fl::Handle", "std::int32_t"};
    case KindOperation::IsPropInherited:
      return {"fl::Handle", "fl::Handle", "std::int32_t"};
  }
  // An operation without a case above would get an export with no arguments.
  return {};
}

Parameters globalParameters(GlobalOperation operation) {
  switch (operation) {
    case GlobalOperation::CreateContext:
      return {"fl::Handle*", "fl::ContextAttributesRecord*"};
    case GlobalOperation::DestroyContext:
      return {"fl::Handle"};
    case GlobalOperation::LoadForm:
    case GlobalOperation::LoadLibrary:
      return {"fl::Handle", "fl::Handle*", "fl::Text", "std::int32_t"};
    case GlobalOperation::SaveForm:
      return {"fl::Handle", "fl::Handle", "std::int32_t", "std::int32_t"};
    case GlobalOperation::PropertyName:
      return {"fl::Handle", "std::int32_t", "fl::Text*"};
    case GlobalOperation::PropertyType:
      return {"fl::Handle", "std::int32_t"};
  }
  return {};
}

// Both output files are built from this list, which keeps their symbols in step.
std::vector<Export> allExports() {
  std::vector<Export> exports;
  for (int index = 0; index < kGlobalOperationCount; ++index) {
    const auto operation = static_cast<GlobalOperation>(index);
    exports.push_back({globalOrdinal(operation), std::nullopt, globalOperationName(operation),
                       globalParameters(operation)});
  }
  for (int kindIndex = 0; kindIndex < kObjectKindCount; ++kindIndex) {
    const auto kind = static_cast<ObjectKind>(kindIndex);
    for (int index = 0; index < kKindOperationCount; ++index) {
      const auto operation = static_cast<KindOperation>(index);
      const auto ordinal = kindOrdinal(kind, operation);
      // The table need not list every operation for every kind; a pair without an ordinal gets no
      // export.
      if (!ordinal) continue;
      // The operation's name doubles as the dispatcher's name, except here, where creating goes to
      // a function of its own.
      const bool attach = kind == ObjectKind::AttachedLibrary && operation == KindOperation::Create;
      exports.push_back({*ordinal, kind, attach ? "attachLibrary" : kindOperationName(operation),
                         kindParameters(kind, operation)});
    }
  }
  return exports;
}

std::string symbolOf(const Export& entry) { return "torvaneStandIn" + std::to_string(entry.ordinal); }

void writeExports(std::ostream& out) {
  out << "// Written by stand_in_writer from the ordinal table.\n"
         "#include \"StandInLibrary.h\"\n\n"
         "namespace fl = torvane::forms_library;\n\n"
         "extern \"C\" {\n";
  for (const auto& entry : allExports()) {
    // For DestroyContext at ordinal 12 this writes "int TORVANE_FORMS_CALL
    // torvaneStandIn12(fl::Handle a0)" with the body "return torvane::stand_in::destroyContext(12,
    // a0);".
    out << "int TORVANE_FORMS_CALL " << symbolOf(entry) << "(";
    for (std::size_t index = 0; index < entry.parameters.size(); ++index) {
      out << (index ? ", " : "") << entry.parameters[index] << " a" << index;
    }
    out << ") {\n  return torvane::stand_in::" << entry.dispatcher << "(" << entry.ordinal;
    // The kind's name is written as an enumerator, so it must be spelled exactly as in ObjectKind.
    if (entry.kind) out << ", torvane::ObjectKind::" << objectKindName(*entry.kind);
    for (std::size_t index = 0; index < entry.parameters.size(); ++index) out << ", a" << index;
    out << ");\n}\n";
  }
  out << "}\n";
}

// Every argument is four bytes wide on this target; stdcall symbols carry their total.
std::string decoratedSymbolOf(const Export& entry) {
#ifdef TORVANE_FORMS_CDECL
  return symbolOf(entry);
#else
  // Five arguments give 4 * 5 = 20, so ordinal 12 would become "torvaneStandIn12@20".
  return symbolOf(entry) + "@" + std::to_string(4 * entry.parameters.size());
#endif
}

void writeDefinitions(std::ostream& out, std::optional<int> omitted) {
  out << "LIBRARY ifd2f60.dll\nEXPORTS\n";
  for (const auto& entry : allExports()) {
    // An empty optional equals no ordinal, so nothing is left out unless one was named.
    if (entry.ordinal == omitted) continue;
    // NONAME leaves the symbol's name out of the export table, so callers can find the function by
    // its ordinal only.
    out << "  " << decoratedSymbolOf(entry) << " @" << entry.ordinal << " NONAME\n";
  }
}

// Returns 0 when the file was written, 1 when it could not be, and 2 for wrong arguments.
int run(const std::vector<std::string>& arguments) {
  const bool exports = arguments.size() == 2 && arguments[0] == "exports";
  const bool definitions = (arguments.size() == 2 || arguments.size() == 3) && arguments[0] == "def";
  if (!exports && !definitions) {
    std::cerr << "usage: stand_in_writer exports FILE.cpp | def FILE.def [OMITTED_ORDINAL]\n";
    return 2;
  }
  std::ofstream out(arguments[1], std::ios::binary);
  if (exports) {
    writeExports(out);
  } else {
    std::optional<int> omitted;
    // An ordinal that the table does not list leaves the file complete.
    if (arguments.size() == 3) omitted = std::atoi(arguments[2].c_str());
    writeDefinitions(out, omitted);
  }
  // Closing flushes what is still buffered, so the test below catches a late write error as well
  // as a failed open.
  out.close();
  if (!out) {
    std::cerr << "stand_in_writer: cannot write " << arguments[1] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace torvane

// The range skips the program's name; with no arguments it is empty and run prints the usage.
int main(int argc, char** argv) { return torvane::run({argv + 1, argv + argc}); }
