// Writes the stand-in library's exports and its module-definition file from the ordinal
// table, so that the stand-in exports exactly what the table lists, each by ordinal only.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/ObjectKind.h"
#include "forms/windows/OrdinalTable.h"

namespace torvane {
namespace {

// One export: its ordinal, the dispatcher it forwards to and the argument types it takes.
struct Export {
  int ordinal;
  // Empty for the library-wide operations, whose dispatchers take no kind; writeExports passes a
  // kind only when there is one.
  std::optional<ObjectKind> kind;
  // A view that owns nothing: it points at a literal or at the text of the operation's name, which
  // must outlive the entry.
  std::string_view dispatcher;
  // Holds only what the caller passes; the ordinal and the kind that the dispatcher also takes are
  // added by writeExports.
  std::vector<std::string_view> parameters;
};

using Parameters = std::vector<std::string_view>;

// These lists must agree in order and type with the dispatchers in StandInLibrary.cpp, because the
// generated code passes the arguments on by position. Their length also sets the byte count in the
// stdcall symbols.
Parameters kindParameters(ObjectKind kind, KindOperation operation) {
  switch (operation) {
    case KindOperation::Create:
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
  // There is no default label, so an operation added to the enumeration without a case of its own
  // ends here and would be exported without parameters.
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

// Both the exports and the definition file are written from this list, which keeps their symbols
// and ordinals in step. Library-wide operations come first, then the operations of each kind in
// enumeration order.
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
      // The table lists no ordinal where a kind does not offer the operation, and then there is
      // nothing to export.
      if (!ordinal) continue;
      // Attaching a library shares the Create slot of the table but has one more parameter, so it
      // is sent to a dispatcher of its own.
      const bool attach = kind == ObjectKind::AttachedLibrary && operation == KindOperation::Create;
      exports.push_back({*ordinal, kind, attach ? "attachLibrary" : kindOperationName(operation),
                         kindParameters(kind, operation)});
    }
  }
  return exports;
}

// Built from the ordinal, so symbols are distinct as long as the ordinals are. It only ties a
// generated function to its line in the definition file, as NONAME keeps it out of the exported
// names.
std::string symbolOf(const Export& entry) { return "torvaneStandIn" + std::to_string(entry.ordinal); }

void writeExports(std::ostream& out) {
  out << "// Written by stand_in_writer from the ordinal table.\n"
         "#include \"StandInLibrary.h\"\n\n"
         "namespace fl = torvane::forms_library;\n\n"
         "extern \"C\" {\n";
  for (const auto& entry : allExports()) {
    // For instance, ordinal 57 with two handles gives the function torvaneStandIn57(fl::Handle a0,
    // fl::Handle a1), whose body passes 57, the kind if there is one, a0 and a1 to the dispatcher.
    out << "int TORVANE_FORMS_CALL " << symbolOf(entry) << "(";
    for (std::size_t index = 0; index < entry.parameters.size(); ++index) {
      out << (index ? ", " : "") << entry.parameters[index] << " a" << index;
    }
    out << ") {\n  return torvane::stand_in::" << entry.dispatcher << "(" << entry.ordinal;
    // The name is pasted in as an enumerator, so objectKindName must give its exact spelling or
    // the generated file will not compile. The dispatcher's name is likewise pasted in as a
    // function of torvane::stand_in.
    if (entry.kind) out << ", torvane::ObjectKind::" << objectKindName(*entry.kind);
    for (std::size_t index = 0; index < entry.parameters.size(); ++index) out << ", a" << index;
    out << ");\n}\n";
  }
  out << "}\n";
}

enum class Convention { Stdcall, Cdecl };

// Every argument is four bytes wide on this target; stdcall symbols carry their total.
std::string decoratedSymbolOf(const Export& entry, Convention convention) {
  if (convention == Convention::Cdecl) return symbolOf(entry);
  // With three parameters, ordinal 57 becomes torvaneStandIn57@12.
  return symbolOf(entry) + "@" + std::to_string(4 * entry.parameters.size());
}

void writeDefinitions(std::ostream& out, Convention convention, std::optional<int> omitted) {
  out << "LIBRARY ifd2f60.dll\nEXPORTS\n";
  for (const auto& entry : allExports()) {
    // An empty optional equals no number, so nothing is left out unless an ordinal was given.
    if (entry.ordinal == omitted) continue;
    // The two at signs mean different things: in "torvaneStandIn57@12 @57 NONAME" the first
    // belongs to the stdcall symbol and the second gives the export's ordinal.
    out << "  " << decoratedSymbolOf(entry, convention) << " @" << entry.ordinal << " NONAME\n";
  }
}

// The headers of a 64-bit Windows library with no sections: enough for the loader of a 32-bit
// program to tell that it is not one of its own.
std::string sixtyFourBitLibrary() {
  // The image starts out as zeros, so bytes that are skipped by seek or lie after the last field
  // need no writing.
  std::string image(0x200, '\0');
  std::size_t at = 0;
  // Writes the lowest byte first, as the format requires, and moves the position on: 0x8664 in two
  // bytes becomes 64 86.
  auto put = [&](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) image[at++] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  auto seek = [&](std::size_t offset) { at = offset; };
  put('M' | ('Z' << 8), 2);
  seek(0x3C);
  // These four bytes fill 0x3C to 0x3F, so the position is then 0x40, just where the header is
  // announced, and no second seek is needed.
  put(0x40, 4);  // where the PE header starts
  put('P' | ('E' << 8), 4);
  put(0x8664, 2);  // AMD64
  put(0, 2);       // no sections
  put(0, 12);
  put(0xF0, 2);    // the size of a PE32+ optional header
  put(0x2022, 2);  // an executable image, a library, large addresses
  put(0x20B, 2);   // PE32+
  put(0, 14);
  put(0x180000000, 8);  // image base
  put(0x1000, 4);       // section alignment
  put(0x200, 4);        // file alignment
  put(6, 2);            // system version 6.0
  put(0, 6);
  put(6, 2);  // subsystem version 6.0
  put(0, 6);
  put(0x1000, 4);  // image size
  put(0x200, 4);   // headers size
  put(0, 4);
  put(2, 2);  // Windows GUI subsystem
  put(0, 2);
  for (const std::uint64_t size : {0x100000, 0x1000, 0x100000, 0x1000}) put(size, 8);
  put(0, 4);
  put(16, 4);  // data directories, all empty
  return image;
}

int run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 2 && arguments[0] == "pe64") {
    std::ofstream out(arguments[1], std::ios::binary);
    out << sixtyFourBitLibrary();
    out.close();
    return out ? 0 : 1;
  }
  const bool exports = arguments.size() == 2 && arguments[0] == "exports";
  const bool definitions = (arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "def" &&
                           (arguments[2] == "stdcall" || arguments[2] == "cdecl");
  if (!exports && !definitions) {
    std::cerr << "usage: stand_in_writer exports FILE.cpp | def FILE.def stdcall|cdecl [OMITTED_ORDINAL] | "
                 "pe64 FILE.dll\n";
    return 2;
  }
  // Opened only once the arguments are accepted, so a usage error leaves an existing file alone.
  // Binary mode keeps each line end a single byte on Windows too.
  std::ofstream out(arguments[1], std::ios::binary);
  if (exports) {
    writeExports(out);
  } else {
    std::optional<int> omitted;
    // The omission touches only the definition file; the exports mode still writes a function for
    // every ordinal in the table.
    if (arguments.size() == 4) omitted = std::atoi(arguments[3].c_str());
    writeDefinitions(out, arguments[2] == "cdecl" ? Convention::Cdecl : Convention::Stdcall, omitted);
  }
  // Closing writes out what is still buffered, so the stream is tested afterwards; a test before
  // it could miss a failure of the last write.
  out.close();
  if (!out) {
    std::cerr << "stand_in_writer: cannot write " << arguments[1] << "\n";
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace torvane

// The braces build the vector from a pair of iterators, leaving out the program's name, so
// arguments[0] in run is the mode.
int main(int argc, char** argv) { return torvane::run({argv + 1, argv + argc}); }
