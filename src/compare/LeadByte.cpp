#include "compare/LeadByte.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace torvane {

#ifdef _WIN32
bool isLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != 0; }
#else
// Elsewhere reports are single-byte text.
bool isLeadByte(unsigned char) { return false; }
#endif

}  // namespace torvane
