#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

// The kinds of module file by their names. A binary module is NAME.fmb (a form), NAME.pll (a
// library), NAME.olb (an object library) or NAME.mmb (a menu); the Forms converter writes the
// XML of NAME.fmb as NAME_fmb.xml, and so on. Where the platform reads the XML (the module
// store), the converter's names are modules as the binary names are; the Forms library reads
// binary modules only.
inline constexpr bool kConverterNamesAreModules =
#ifdef _WIN32
    false;
#else
    true;
#endif

// The kind (FMB, PLL, OLB or MMB) that a converter's file name such as ORDERS_fmb.xml names, in
// any case; none for any other name.
std::optional<std::string> converterKindOf(std::string_view fileName);

// The converter's name of a binary module file name: stndrd20.olb as stndrd20_olb.xml; none for
// a name without an extension.
std::optional<std::string> converterFileName(std::string_view binaryName);

// The binary module's file name of a converter's name: T_fmb.xml as T.fmb; any other name as it is.
std::string binaryFileName(std::string_view fileName);

}  // namespace torvane
