#pragma once

#include <string>

#include "operation/SaveOptions.h"

namespace torvane {

// The texts that Replace may change; never a name, nor a text that names another object.
struct ReplacedTexts {
  bool triggerText = false;
  bool programUnitText = false;  // form and library program units
  bool recordGroupQuery = false;
  bool whereClause = false;
  bool orderByClause = false;
  bool alertMessage = false;
  bool title = false;     // alerts, editors, LOVs and windows
  bool comments = false;  // of every object that Find's Comments search visits
};

// What the Replace page and the replace command ask for.
struct ReplaceRequest {
  std::string text;  // as typed, never upper-cased
  std::string with;  // inserted as typed
  ReplacedTexts texts;
  bool matchCase = false;
  bool wholeWord = false;
  bool includeInherited = false;  // also change texts that subclassed objects inherit
  SaveOptions save;
};

}  // namespace torvane
