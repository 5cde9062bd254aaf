/*
 * Walks an opened module's object lists along fixed paths and logs the objects whose names, texts
 * or comments hold the search text. The form and library entry points pick searches by the
 * criteria flags and hand them to one recursive walk, which calls back at the last step of a path
 * with the object and the names gathered on the way down. The callbacks test the object and write
 * through the run, so the log follows the order of the searches and of the lists. The criteria and
 * the run are held by reference and must outlive the search.
 */
#include "find/ModuleSearch.h"

#include <string_view>
#include <variant>

#include "forms/ListWalk.h"
#include "forms/NullText.h"
#include "forms/PropertyCodes.h"
#include "operation/EntryFormat.h"
#include "ui/UpperCase.h"

namespace torvane {

namespace {

constexpr std::string_view kReferencedMark = "===> IS REFERENCED";
constexpr std::string_view kModifiedMark = " / MODIFIED";
// Fills a mark's place when the mark does not apply, so that the entry gets the same number of
// values either way.
constexpr std::string_view kNoMark = " ";
constexpr std::string_view kVerbatim = "%s\n\n";
constexpr std::string_view kCommentEntry = "%s ===> %s\n\n";  // the label, then the object's names
constexpr char kNameSeparator = '.';

// The search text occurs in the candidate upper-cased, as Forms names and texts are matched
// without regard to case; a null candidate never matches.
bool textMatches(const char* candidate, std::string_view searchText) {
  return candidate != nullptr && holdsUpperCased(candidate, searchText);
}

// The views point into the given strings, so the names must stay alive and unchanged until the
// entry is formatted.
std::vector<std::string_view> valuesOf(const std::vector<std::string>& names) {
  return {names.begin(), names.end()};
}

// A block BLK with an item ITM gives "BLK.ITM".
std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += kNameSeparator;
    text += name;
  }
  return text;
}

}  // namespace

ModuleSearch::ModuleSearch(OperationRun& run, const FindCriteria& criteria)
    : run_(run), criteria_(criteria), searchText_(upperCased(criteria.searchText)) {}

void ModuleSearch::searchForm() {
  for (const auto& formSearch : formSearches()) {
    const bool byName = criteria_.*formSearch.flag;
    // A search with no text flag can be turned on by its name flag alone; the null test must come
    // first, as a null member pointer cannot be applied.
    const bool byText = formSearch.textFlag != nullptr && criteria_.*formSearch.textFlag;
    if (!byName && !byText) continue;
    if (const auto* textSearch = std::get_if<TextSearch>(&formSearch.search)) {
      runTextSearch(*textSearch, run_.formModule());
      continue;
    }
    for (const auto& pass : std::get<std::span<const PlsqlSearch>>(formSearch.search))
      runPlsqlSearch(pass, ObjectKind::FormModule, run_.formModule(), byName, byText);
  }
}

void ModuleSearch::searchLibrary() {
  if (!criteria_.programUnitName && !criteria_.programUnitText) return;
  runPlsqlSearch(librarySearch(), ObjectKind::LibraryModule, run_.libraryModule(), criteria_.programUnitName,
                 criteria_.programUnitText);
}

template <typename Visit>
void ModuleSearch::walk(ObjectKind ownerKind, ObjectHandle owner, std::span<const ListStep> path,
                        Names& names, const Visit& visit) {
  // The path must hold at least one step, since the front of an empty span is undefined.
  const ListStep& step = path.front();
  if (!listReadOn(step, run_.api(), run_.context(), ownerKind, owner)) return;
  for (ListWalk list(run_.api(), run_.context(), ownerKind, owner, step.listCode, step.kind); !list.done();
       list.advance()) {
    const char* name = objectName(run_.api(), run_.context(), step.kind, list.current());
    // The name is pushed before the visit or descent and popped after it, so names always matches
    // the current depth. On the three steps of kItemTriggers, a visit sees block, item and
    // trigger, and the next trigger replaces only the last.
    names.emplace_back(textOrNull(name));
    if (path.size() == 1)
      visit(step.kind, list.current(), name, names);
    else
      walk(step.kind, list.current(), path.subspan(1), names, visit);
    names.pop_back();
  }
}

void ModuleSearch::runTextSearch(const TextSearch& search, ObjectHandle module) {
  Names names;
  walk(ObjectKind::FormModule, module, search.path, names,
       [&](ObjectKind kind, ObjectHandle object, const char* name, const Names& path) {
         for (const auto& textProbe : search.probes) probe(textProbe, kind, object, name, path);
         testComments(search.comments, kind, object, path);
       });
}

void ModuleSearch::runPlsqlSearch(const PlsqlSearch& search, ObjectKind ownerKind, ObjectHandle module,
                                  bool byName, bool byText) {
  Names names;
  walk(ownerKind, module, search.path, names,
       [&](ObjectKind kind, ObjectHandle object, const char* name, const Names& path) {
         testPlsql(search, byName, byText, kind, object, name, path);
         testComments(search.comments, kind, object, path);
       });
}

void ModuleSearch::probe(const TextProbe& textProbe, ObjectKind kind, ObjectHandle object, const char* name,
                         const Names& names) {
  // List code 0 means that the probe tests the visited object itself; its name was already read by
  // the walk and is not fetched again.
  if (textProbe.subList.listCode == 0) {
    testText(textProbe,
             textProbe.place == TextPlace::Name ? name : readText(kind, object, textProbe.property), names);
    return;
  }
  const ListStep& sub = textProbe.subList;
  if (!listReadOn(sub, run_.api(), run_.context(), kind, object)) return;
  for (ListWalk list(run_.api(), run_.context(), kind, object, sub.listCode, sub.kind); !list.done();
       list.advance()) {
    // A hit in the sub-list is logged under the names of the owning object, without the
    // sub-object's own name.
    testText(textProbe, readText(sub.kind, list.current(), textProbe.property), names);
    if (textProbe.subListComments == nullptr || !criteria_.comments) continue;
    // The comment entry does name the sub-object, so its name goes on a copy and the caller's list
    // stays as it was for the next one.
    Names subNames = names;
    subNames.emplace_back(textOrNull(objectName(run_.api(), run_.context(), sub.kind, list.current())));
    testComments(textProbe.subListComments, sub.kind, list.current(), subNames);
  }
}

void ModuleSearch::testText(const TextProbe& textProbe, const char* text, const Names& names) {
  if (!textMatches(text, searchText_)) return;
  auto values = valuesOf(names);
  // The text cannot be null here, because textMatches has already turned null away. It becomes the
  // last value of the entry.
  if (textProbe.place == TextPlace::InEntry) values.push_back(text);
  run_.writeEntry(formatEntry(textProbe.entry, values));
  if (textProbe.place == TextPlace::Below) run_.writeText(formatEntry(kVerbatim, {text}));
}

void ModuleSearch::testPlsql(const PlsqlSearch& search, bool byName, bool byText, ObjectKind kind,
                             ObjectHandle object, const char* name, const Names& names) {
  const char* text = nullptr;
  bool hit = false;
  // After a name hit the text is read only to be printed, not tested. The text test below is then
  // skipped, so an object matching both ways is logged once.
  if (byName && textMatches(name, searchText_)) {
    text = readText(kind, object, search.textProperty);
    hit = true;
  }
  if (!hit && byText) {
    text = readText(kind, object, search.textProperty);
    hit = textMatches(text, searchText_);
  }
  if (!hit) return;

  auto values = valuesOf(names);
  if (search.hasMarks) {
    bool referenced = false;
    bool modified = false;
    if (criteria_.isReferenced && run_.api().isSubclassed(kind, run_.context(), object)) {
      referenced = true;
      // A subclassed object counts as modified when its text does not come from its parent. With
      // isReferenced off neither question is asked and both marks stay blank.
      modified = !run_.api().isPropInherited(kind, run_.context(), object, search.textProperty);
    }
    values.push_back(referenced ? kReferencedMark : kNoMark);
    values.push_back(modified ? kModifiedMark : kNoMark);
  }
  run_.writeEntry(formatEntry(search.entry, values));
  if (criteria_.plsqlCode) run_.writeText(formatEntry(kVerbatim, {textOrNull(text)}));
}

void ModuleSearch::testComments(const CommentedObject* commented, ObjectKind kind, ObjectHandle object,
                                const Names& names) {
  if (commented == nullptr || !criteria_.comments) return;
  if (!textMatches(readText(kind, object, prop::Comments), searchText_)) return;
  run_.writeEntry(formatEntry(kCommentEntry, {commented->label, joined(names)}));
}

const char* ModuleSearch::readText(ObjectKind kind, ObjectHandle object, int property) {
  const char* text = nullptr;
  // The status is dropped because a text left null simply fails to match.
  run_.api().getTextProp(kind, run_.context(), object, property, text).ignore();
  return text;
}

}  // namespace torvane
