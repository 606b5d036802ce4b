// The six editing pages' forms. Each is one table of rows; the pages' own rows are filled in
// page by page, until then a page shows its header.
#pragma once

#include <memory>

#include "barsmith/app/pro_form.h"

namespace barsmith {

// The form of page 0..5 (1 and 5 edit a layer: the button's and the bar's).
std::unique_ptr<ProForm> MakePageForm(int page);

}  // namespace barsmith
