#pragma once

#include "compare/ComparedObjects.h"

namespace torvane {

// Matches a's objects (Form A) with b's (Form B) by report name, and by the rules' number
// when they have one, and writes through a: each match's changed properties under a
// CHANGED heading and each unmatched object as DELETED, in a's order; then the objects of
// b that match none of a's as NEW, in b's order. Each name is read once; every match of a
// name is found through an index and visited in b's order.
void compareObjects(ComparedObjects& a, ComparedObjects& b);

}  // namespace torvane
