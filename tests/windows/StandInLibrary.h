/*
 * Declares the functions that the generated exports call, one for each shape of operation. Their
 * names and parameter order must agree with what the export writer emits: the ordinal, then the
 * kind for operations on objects, then the export's own arguments in order. A change here needs
 * the same change in the writer's parameter lists, or the generated file may no longer compile.
 */
#pragma once

#include <cstdint>

#include "forms/ObjectKind.h"
#include "forms/windows/LibraryFunctions.h"

// What the stand-in library's exports do: each export passes its own ordinal (and kind) and
// its arguments here, where one module store serves them and the call is recorded.
namespace torvane::stand_in {

namespace fl = forms_library;

// Returns nonzero unless the attributes are present and all zero.
int createContext(int ordinal, fl::Handle* context, fl::ContextAttributesRecord* attributes);
int destroyContext(int ordinal, fl::Handle context);
// The reserved argument must be 0, here and in the other functions that take one.
int loadForm(int ordinal, fl::Handle context, fl::Handle* module, fl::Text path, std::int32_t reserved);
int loadLibrary(int ordinal, fl::Handle context, fl::Handle* module, fl::Text path, std::int32_t reserved);
int saveForm(int ordinal, fl::Handle context, fl::Handle module, std::int32_t reserved1,
             std::int32_t reserved2);
int propertyName(int ordinal, fl::Handle context, std::int32_t property, fl::Text* name);
int propertyType(int ordinal, fl::Handle context, std::int32_t property);

// Serves the create export of each kind but AttachedLibrary, which goes to attachLibrary.
int createObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle owner, fl::Handle* object,
                 fl::Text name);
// Refuses a kind other than AttachedLibrary; it takes one argument more than createObject, before
// the name.
int attachLibrary(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle owner, fl::Handle* attached,
                  std::int32_t reserved, fl::Text libraryName);
int destroyObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object);
// The target comes before the source, both being handles that the compiler cannot tell apart.
int copyObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle target, fl::Handle source,
               fl::Handle* object, fl::Text name);
int getBoolProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
                std::int32_t* value);
int getNumProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
               std::int32_t* value);
int getObjProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
               fl::Handle* value);
int getTextProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
                fl::Text* value);
int isSubclassed(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object);
int subclassObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, fl::Handle parent,
                   std::int32_t reserved);
int isPropInherited(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object,
                    std::int32_t property);

}  // namespace torvane::stand_in
