#pragma once

namespace torvane {

// Whether the byte opens a double-byte character of the system's ANSI code page.
bool isLeadByte(unsigned char byte);

}  // namespace torvane
