#pragma once

#include <cstdint>
#include <span>

#include "forms/windows/DynamicLibrary.h"

namespace torvane::forms_library {

struct ProbedCall {
  int result = 0;
  // The bytes of arguments that the function removed from the stack itself: all of them for
  // __stdcall, none for __cdecl.
  int poppedBytes = 0;
};

// Calls the export with the arguments, each four bytes wide, in either calling convention:
// the stack is put back as it was whatever the function removed, so that a library of the
// other convention is told apart on its first call instead of crashing the program.
ProbedCall probedCall(DynamicLibrary::Export function, std::span<const std::uintptr_t> arguments);

}  // namespace torvane::forms_library
