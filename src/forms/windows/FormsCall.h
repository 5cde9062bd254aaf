#pragma once

// The calling convention of the Forms 6.0 library's exports, chosen when building.
#if defined(TORVANE_FORMS_CDECL)
#define TORVANE_FORMS_CALL __cdecl
#else
#define TORVANE_FORMS_CALL __stdcall
#endif
