/*
 * Builds module files as text by wrapping a body in the declaration, the Module element and one
 * inner element named TRUST; the body goes in unescaped, so callers pass finished XML.
 */
#include "trust/ModuleText.h"

namespace torvane::testing {

namespace {

std::string moduleFile(std::string_view element, std::string_view body) {
  std::string file(kDeclaration);
  file += kModuleOpen;
  file += "   <" + std::string(element) + " Name=\"TRUST\">\n";
  file += body;
  file += "   </" + std::string(element) + ">\n";
  file += kModuleClose;
  return file;
}

}  // namespace

std::string formFile(std::string_view body) { return moduleFile("FormModule", body); }

std::string libraryFile(std::string_view body) { return moduleFile("LibraryModule", body); }

std::string repeated(std::string_view text, std::size_t count) {
  std::string out;
  out.reserve(text.size() * count);
  for (std::size_t i = 0; i < count; ++i) out += text;
  return out;
}

}  // namespace torvane::testing
