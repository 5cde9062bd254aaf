#pragma once

#include "forms/modulefiles/ModuleFileNames.h"

namespace torvane {

// File filters as the open dialogs list them: description|pattern pairs, ending in "||". Where
// the converter's names are modules, a last pair lists those files too, so that a dialog can show
// them; the binary modules' pairs come first, and the first is the one a dialog opens with.
inline constexpr const char* kModuleFilter =
    kConverterNamesAreModules ? "Oracle Forms (*.fmb)|*.fmb|PL/SQL Library (*.pll)|*.pll|"
                                "Forms XML Exports (*_fmb.xml *_pll.xml)|*_fmb.xml;*_pll.xml||"
                              : "Oracle Forms (*.fmb)|*.fmb|PL/SQL Library (*.pll)|*.pll||";
inline constexpr const char* kFormFilter =
    kConverterNamesAreModules ? "Oracle Forms (*.fmb)|*.fmb|Forms XML Exports (*_fmb.xml)|*_fmb.xml||"
                              : "Oracle Forms (*.fmb)|*.fmb||";
inline constexpr const char* kDefaultModuleSuffix = "FMB";

}  // namespace torvane
