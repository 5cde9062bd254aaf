#include "forms/store/ModuleReader.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "forms/store/ParentModules.h"
#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/WellFormedness.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

// Keeps every byte and blank as written: no end-of-line or attribute blank normalisation, values
// left escaped as the file writes them (they are decoded when handed out), and no check of the
// UTF-8 that the files declare (real exports hold Latin-1 bytes under it). As a fragment, so that
// text outside the root is seen, and refused.
constexpr unsigned kParseOptions = pugi::parse_cdata | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_doctype | pugi::parse_ws_pcdata | pugi::parse_fragment;

// Deeper than any module nests; the walks and the writer of a document recurse by its depth.
constexpr unsigned kMaximumDepth = 1000;

struct PugiDeallocate {
  void operator()(char* memory) const { pugi::get_memory_deallocation_function()(memory); }
};
using DocumentBuffer = std::unique_ptr<char, PugiDeallocate>;

// A large file's buffer is asked to be held in huge pages, where the system offers them: the parse
// and the reads walk all of it, and its small pages' faults and TLB misses cost a third of a load.
void preferHugePages(char* buffer, std::size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(buffer) + kHugePage - 1) & ~(kHugePage - 1);
  const auto end = reinterpret_cast<std::uintptr_t>(buffer) + size;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)buffer;
  (void)size;
#endif
}

// The file's bytes in memory from pugixml's allocator, for the document to parse in place and
// keep, so that a module is held once. Null when the file cannot be read or grew since it was measured.
DocumentBuffer readBytes(const ModuleFile& file, std::size_t& length) {
  const std::uintmax_t size = file.size();
  DocumentBuffer buffer(static_cast<char*>(pugi::get_memory_allocation_function()(size + 1)));
  if (!buffer) throw std::bad_alloc();
  preferHugePages(buffer.get(), size + 1);
  const auto read = file.read(buffer.get(), size + 1);
  if (!read || *read > size) return nullptr;
  length = *read;
  return buffer;
}

bool isFormsElement(pugi::xml_node element) {
  return inNamespace(element, prefixOf(element.name()), kFormsNamespace);
}

// The one module element of a Module root in the Forms namespace, or null.
pugi::xml_node moduleElementIn(const pugi::xml_document& document, ObjectKind moduleKind) {
  pugi::xml_node root = document.document_element();
  if (localName(root.name()) != kRootElement || !isFormsElement(root)) return {};
  pugi::xml_node module;
  for (auto child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    if (module) return {};
    module = child;
  }
  if (!module || localName(module.name()) != moduleElementOf(moduleKind) || !isFormsElement(module))
    return {};
  return module;
}

// The module's objects made as the document check walks its elements.
class IndexedAsChecked final : public CheckedElements {
 public:
  IndexedAsChecked(StoreModule& module, pugi::xml_node moduleElement, ObjectKind kind, bool withObjectsBelow)
      : module_(module), indexing_(module, moduleElement, kind, withObjectsBelow) {}
  void declarationBelowRoot() override { module_.noteDeclarationsBelowRoot(); }
  bool element(const SplitElement& element, int depth) override { return indexing_.element(element, depth); }

 private:
  StoreModule& module_;
  StoreModule::Indexing indexing_;
};

ReadResult failed(std::string failure) { return {Status::failed(std::move(failure)), {}}; }
ReadResult failed(StatusCode code, std::string failure) {
  return {Status::failed(code, std::move(failure)), {}};
}

// Line and column (both from 1) of a byte offset into the file, read again from the descriptor
// that read it, since the document was parsed in place.
std::string positionIn(const ModuleFile& file, std::ptrdiff_t offset) {
  std::string before(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), '\0');
  before.resize(file.read(before.data(), before.size()).value_or(0));
  long line = 1, column = 1;
  for (const char c : before) {
    if (c == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string missingParentFailure(const MissingParentModule& missing) {
  std::string failure = "the parent module file " + missing.fileName + " is in none of ";
  // Absolute, so that a module named relative to the current directory is not told "none of .".
  for (std::size_t i = 0; i < missing.directories.size(); ++i) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(missing.directories[i], error);
    failure += (i == 0 ? "" : ", ") + (error ? missing.directories[i] : absolute).lexically_normal().string();
  }
  return failure;
}

ReadResult read(const ReadRequest& request) {
  if (request.path.empty()) return failed("no such file");
  ModuleFile file;
  if (Status opened = file.open(request.path, request.access); !opened.ok()) return {std::move(opened), {}};
  if (file.size() > request.maximumBytes)
    return failed(StatusCode::OutOfMemory,
                  "it is larger than the limit of " + std::to_string(request.maximumBytes) + " bytes");
  std::size_t length = 0;
  DocumentBuffer bytes = readBytes(file, length);
  if (!bytes) return failed("it cannot be read");
  if (length == 0) return failed("the file is empty");
  const std::string_view content(bytes.get(), length);
  if (auto problem = encodingProblem(content)) return failed(*problem);
  if (auto problem = controlCharacterProblem(content)) return failed("not well-formed XML: " + *problem);

  // Counted before the parse, which writes into the bytes. Most modules subclass nothing and are
  // spared a walk of their elements; the others' walk ends at the last that names a parent.
  const std::size_t parentNamings = parentNamingsIn(content);
  const bool withObjects = request.sought == nullptr || request.sought->mayBeIn(content);
  auto module = std::make_unique<StoreModule>(request.path, frameOf({bytes.get(), length}));
  module->keepBuffer({bytes.get(), length});
  auto parsed =
      module->document().load_buffer_inplace_own(bytes.release(), length, kParseOptions, pugi::encoding_utf8);
  if (parsed.status == pugi::status_out_of_memory) return failed(StatusCode::OutOfMemory, "memory ran out");
  if (!parsed)
    return failed(std::string("not well-formed XML: ") + parsed.description() + " at " +
                  positionIn(file, parsed.offset));
  // The module element is sought before the check, which makes its objects as it walks; until the
  // check has passed, only the lack of one is not yet said.
  pugi::xml_node moduleElement = moduleElementIn(module->document(), request.moduleKind);
  IndexedAsChecked indexed(*module, moduleElement, request.moduleKind, withObjects);
  if (auto problem = checkDocument(module->document(), content, kMaximumDepth, indexed))
    return failed("not well-formed XML: " + *problem);
  if (!moduleElement)
    return failed("not a Forms module: no lone " +
                  std::string(moduleElementOf(request.moduleKind).value_or("")) + " in a " +
                  std::string(kRootElement) + " root of the namespace " + std::string(kFormsNamespace));
  if (parentNamings > 0) {
    if (auto missing = missingParentModule(module->document().document_element(),
                                           std::filesystem::path(request.path).parent_path(),
                                           request.searchPath, request.listings, parentNamings)) {
      if (!request.parentsOptional)
        return failed(StatusCode::SubclassParentMissing, missingParentFailure(*missing));
      module->noteMissingParent(std::move(missing->fileName));
    }
  }
  module->keepOrigin(file.takeOrigin());
  return {Status(), std::move(module)};
}

}  // namespace

ReadResult readModule(const ReadRequest& request) {
  try {
    return read(request);
  } catch (const std::bad_alloc&) {
    return failed(StatusCode::OutOfMemory, "memory ran out");
  }
}

}  // namespace torvane::store
