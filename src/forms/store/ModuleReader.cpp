#include "forms/store/ModuleReader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

#include "forms/FormsApi.h"
#include "forms/store/ElementKinds.h"
#include "forms/store/ParentModules.h"
#include "forms/store/XmlNames.h"

namespace torvane::store {

namespace {

constexpr int kLoadFailed = 1;

// Keeps every byte and blank as written: no end-of-line or attribute blank normalisation, and
// no check of the UTF-8 that the files declare (real exports hold Latin-1 bytes under it).
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_comments |
                                   pugi::parse_pi | pugi::parse_doctype | pugi::parse_ws_pcdata;

bool readBytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The one module element of a Module root in the Forms namespace, or null.
pugi::xml_node moduleElementIn(const pugi::xml_document& document, ObjectKind moduleKind) {
  pugi::xml_node root = document.document_element();
  std::string_view rootName = root.name();
  if (localName(rootName) != kRootElement || namespaceOf(root, prefixOf(rootName)) != kFormsNamespace)
    return {};
  pugi::xml_node module;
  for (auto child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    if (module) return {};
    module = child;
  }
  if (!module || localName(module.name()) != moduleElementOf(moduleKind)) return {};
  return module;
}

ReadResult read(const ReadRequest& request, LiveObjects& live) {
  std::error_code error;
  if (request.path.empty() || !std::filesystem::is_regular_file(request.path, error))
    return {kLoadFailed, {}};
  auto size = std::filesystem::file_size(request.path, error);
  if (error) return {kLoadFailed, {}};
  if (size > request.maximumBytes) return {LoadStatus::OutOfMemory, {}};
  std::string bytes;
  if (!readBytes(request.path, bytes)) return {kLoadFailed, {}};

  auto module = std::make_unique<StoreModule>(live, request.path, frameOf(bytes));
  auto parsed =
      module->document().load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
  if (parsed.status == pugi::status_out_of_memory) return {LoadStatus::OutOfMemory, {}};
  if (!parsed) return {kLoadFailed, {}};
  pugi::xml_node moduleElement = moduleElementIn(module->document(), request.moduleKind);
  if (!moduleElement) return {kLoadFailed, {}};
  if (!parentModulesPresent(module->document().document_element(),
                            std::filesystem::path(request.path).parent_path(), request.searchPath))
    return {LoadStatus::SubclassParentMissing, {}};
  module->indexModule(moduleElement, request.moduleKind);
  return {LoadStatus::Loaded, std::move(module)};
}

}  // namespace

ReadResult readModule(const ReadRequest& request, LiveObjects& live) {
  try {
    return read(request, live);
  } catch (const std::bad_alloc&) {
    return {LoadStatus::OutOfMemory, {}};
  }
}

}  // namespace torvane::store
