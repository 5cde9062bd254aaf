#pragma once

#include <string>

#include "fullcompare/FullDifferences.h"

namespace torvane {

// The canonical text of one module, for git's textconv, log, grep and blame: the comparison of
// an empty module with it, every object NEW, written one line per object ("KIND owner.name" as
// the report heads it) in the module's order, and under it, indented four blanks, "Name: value"
// for each property it holds, in the order of their names; a PL/SQL text as "Name:" and its lines
// indented eight blanks. The same whatever the export's mode, from run to run.
std::string moduleText(const FullComparison& everythingNew);

}  // namespace torvane
