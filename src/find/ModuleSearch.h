#pragma once

#include <span>
#include <string>
#include <vector>

#include "find/FindCriteria.h"
#include "find/FindSearches.h"
#include "operation/OperationRun.h"

namespace torvane {

// The searches of one opened module, writing every hit to the run's log.
class ModuleSearch {
 public:
  ModuleSearch(OperationRun& run, const FindCriteria& criteria);

  // The form searches whose flags are on, in their fixed order.
  void searchForm();
  // The library's program units, when a program-unit flag is on.
  void searchLibrary();

 private:
  // The names of the objects along the walk, the visited one last ("NULL" for none).
  using Names = std::vector<std::string>;

  template <typename Visit>
  void walk(ObjectKind ownerKind, ObjectHandle owner, std::span<const ListStep> path, Names& names,
            const Visit& visit);
  void runTextSearch(const TextSearch& search, ObjectHandle module);
  void runPlsqlSearch(const PlsqlSearch& search, ObjectKind ownerKind, ObjectHandle module, bool byName,
                      bool byText);

  void probe(const TextProbe& probe, ObjectKind kind, ObjectHandle object, const char* name,
             const Names& names);
  void testText(const TextProbe& probe, const char* text, const Names& names);
  void testPlsql(const PlsqlSearch& search, bool byName, bool byText, ObjectKind kind, ObjectHandle object,
                 const char* name, const Names& names);
  // The object's Comments, when "Comments" is on and its kind is commented.
  void testComments(const CommentedObject* commented, ObjectKind kind, ObjectHandle object,
                    const Names& names);

  const char* readText(ObjectKind kind, ObjectHandle object, int property);

  OperationRun& run_;
  const FindCriteria& criteria_;
  // The boxes upper-case what is typed; upper-cased here too, as every candidate is.
  const std::string searchText_;
};

}  // namespace torvane
