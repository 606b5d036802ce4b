// The six editing pages' forms: Button Setup, the two image layer pages, Text Options,
// MouseOver and NavBar Setup.
#pragma once

#include <memory>
#include <string>

#include "barsmith/app/page_host.h"
#include "barsmith/app/pro_form.h"

namespace barsmith {

// The form of page 0..5 (1 and 5 edit a layer: the button's and the bar's). `dataFolder`
// (ending with '/') holds the effect presets.
std::unique_ptr<ProForm> MakePageForm(int page, PageHost& host, const std::string& dataFolder);

}  // namespace barsmith
