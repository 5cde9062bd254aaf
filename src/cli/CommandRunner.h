#pragma once

#include <ostream>
#include <string>

#include "cli/CliRequest.h"
#include "cli/TerminalUserInterface.h"
#include "forms/FormsApi.h"

namespace torvane {

// Runs the request's core command as the page's button would, and gives its exit status.
// names prints the template's names to out; the module arguments left out, and a Destroy or
// Template run that changed no form, are told as notes.
int runRequest(const CliRequest& request, FormsApi& api, TerminalUserInterface& ui,
               const std::string& startDirectory, std::ostream& out);

}  // namespace torvane
