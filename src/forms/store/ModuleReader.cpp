#include "forms/store/ModuleReader.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>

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

// Deeper than any module nests; the walks and the writer of a document recurse by its depth.
constexpr unsigned kMaximumDepth = 1000;

struct PugiDeallocate {
  void operator()(char* memory) const { pugi::get_memory_deallocation_function()(memory); }
};
using DocumentBuffer = std::unique_ptr<char, PugiDeallocate>;

// The file's bytes in memory from pugixml's allocator, for the document to parse in place and
// keep, so that a module is held once. Null when the file cannot be read or grew since it was measured.
DocumentBuffer readBytes(const ModuleFile& file, std::size_t& length) {
  const std::uintmax_t size = file.size();
  DocumentBuffer buffer(static_cast<char*>(pugi::get_memory_allocation_function()(size + 1)));
  if (!buffer) throw std::bad_alloc();
  const auto read = file.read(buffer.get(), size + 1);
  if (!read || *read > size) return nullptr;
  length = *read;
  return buffer;
}

// Whether the file's bytes name a parent module anywhere: most modules subclass nothing, and
// are then spared a walk of every element. Asked before the parse, which writes into the bytes.
bool namesParentModules(std::string_view bytes) {
  static const std::string_view attribute = "ParentFilename";
  static const std::boyer_moore_horspool_searcher searcher(attribute.begin(), attribute.end());
  return std::search(bytes.begin(), bytes.end(), searcher) != bytes.end();
}

// Whether no node of the document lies deeper than the bound; pugixml's traversal is iterative.
bool nestingWithinBound(pugi::xml_document& document) {
  class DepthWalker : public pugi::xml_tree_walker {
   public:
    bool for_each(pugi::xml_node&) override {
      tooDeep = depth() > static_cast<int>(kMaximumDepth);
      return !tooDeep;
    }
    bool tooDeep = false;
  } walker;
  document.traverse(walker);
  return !walker.tooDeep;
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
  if (request.path.empty()) return {kLoadFailed, {}};
  ModuleFile file;
  if (const int opened = file.open(request.path, request.access); opened != LoadStatus::Loaded)
    return {opened, {}};
  if (file.size() > request.maximumBytes) return {LoadStatus::OutOfMemory, {}};
  std::size_t length = 0;
  DocumentBuffer bytes = readBytes(file, length);
  if (!bytes || length == 0) return {kLoadFailed, {}};

  const bool parentsNamed = namesParentModules({bytes.get(), length});
  auto module = std::make_unique<StoreModule>(live, request.path, frameOf({bytes.get(), length}));
  module->keepBuffer({bytes.get(), length});
  auto parsed =
      module->document().load_buffer_inplace_own(bytes.release(), length, kParseOptions, pugi::encoding_utf8);
  if (parsed.status == pugi::status_out_of_memory) return {LoadStatus::OutOfMemory, {}};
  if (!parsed || !nestingWithinBound(module->document())) return {kLoadFailed, {}};
  pugi::xml_node moduleElement = moduleElementIn(module->document(), request.moduleKind);
  if (!moduleElement) return {kLoadFailed, {}};
  if (parentsNamed && !parentModulesPresent(module->document().document_element(),
                                            std::filesystem::path(request.path).parent_path(),
                                            request.searchPath, request.listings))
    return {LoadStatus::SubclassParentMissing, {}};
  module->indexModule(moduleElement, request.moduleKind);
  module->keepOrigin(file.takeOrigin());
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
