#pragma once

#include <cstdint>

#include "forms/windows/FormsCall.h"

namespace torvane::forms_library {

// The library's handles and texts as they cross its boundary.
using Handle = void*;
using Text = const char*;

// The context attributes record: the library reads only what the mask selects, so a mask
// of 0 asks for the defaults. Roomier than the library's record, so that all it reads is zero.
struct ContextAttributesRecord {
  std::uint32_t mask = 0;
  std::uint32_t reserved[31] = {};
};

// One type per argument list of the library's exports.
using CreateContextFunction = int(TORVANE_FORMS_CALL*)(Handle* context, ContextAttributesRecord* attributes);
using ContextFunction = int(TORVANE_FORMS_CALL*)(Handle context);
using LoadModuleFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle* module, Text path,
                                                    std::int32_t reserved);
using SaveFormFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle module, std::int32_t reserved1,
                                                  std::int32_t reserved2);
using PropertyTypeFunction = int(TORVANE_FORMS_CALL*)(Handle context, std::int32_t property);
using PropertyNameFunction = int(TORVANE_FORMS_CALL*)(Handle context, std::int32_t property, Text* name);

// getBoolProp and getNumProp of every kind: booleans are 32-bit numbers.
using GetNumberFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle object, std::int32_t property,
                                                   std::int32_t* value);
using GetTextFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle object, std::int32_t property,
                                                 Text* value);
using GetObjectFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle object, std::int32_t property,
                                                   Handle* value);
using CreateObjectFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle owner, Handle* object,
                                                      Text name);
using CopyObjectFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle target, Handle source,
                                                    Handle* object, Text name);
using SubclassObjectFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle object, Handle parent,
                                                        std::int32_t reserved);
using AttachLibraryFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle owner, Handle* attached,
                                                       std::int32_t reserved, Text libraryName);
// destroyObject and isSubclassed of every kind.
using ObjectFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle object);
using IsPropInheritedFunction = int(TORVANE_FORMS_CALL*)(Handle context, Handle object,
                                                         std::int32_t property);

}  // namespace torvane::forms_library
