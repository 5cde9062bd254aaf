#pragma once

#include <pugixml.hpp>

#include "forms/store/xml/AttributeNames.h"

namespace torvane::store {

// One entry of an object's index of its attributes.
struct ObjectAttribute {
  pugi::xml_attribute attribute;
  AttributeName name;
  bool inherited;
};

}  // namespace torvane::store
