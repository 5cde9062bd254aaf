#pragma once

// The calling convention of the Forms 6.0 library's exports, chosen when building.
#if defined(TORVANE_FORMS_CDECL)
#define TORVANE_FORMS_CALL __cdecl
#else
#define TORVANE_FORMS_CALL __stdcall
#endif

namespace torvane::forms_library {

enum class CallingConvention { Stdcall, Cdecl };

#if defined(TORVANE_FORMS_CDECL)
inline constexpr CallingConvention kBuiltConvention = CallingConvention::Cdecl;
#else
inline constexpr CallingConvention kBuiltConvention = CallingConvention::Stdcall;
#endif

inline constexpr const char* conventionName(CallingConvention convention) {
  return convention == CallingConvention::Stdcall ? "stdcall" : "cdecl";
}

}  // namespace torvane::forms_library
