#pragma once

#include <string>

#include <pugixml.hpp>

#include "forms/store/DocumentFrame.h"

namespace torvane::store {

// The document as module files write it: the frame as it was read, every node as it stands,
// self-closed empty elements and the exports' escaping (bare '>', tabs as &#x9;).
std::string writeDocument(const pugi::xml_document& document, const DocumentFrame& frame);

}  // namespace torvane::store
