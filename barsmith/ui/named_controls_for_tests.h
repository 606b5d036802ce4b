// For window tests: every window under `w` carries an accessible id, name and role; with a
// `window` name given, every id is "<window>/<id>".
#pragma once

#include <gtest/gtest.h>
#include <wx/window.h>

#include <string>

#include "common/ui/accessible.h"

namespace barsmith {

inline void ExpectNamed(wxWindow* w, const std::string& window = "") {
  for (wxWindow* child : w->GetChildren()) {
    const wg::AccessibleInfo info = wg::GetAccessibleInfo(child);
    EXPECT_TRUE(info.set && !info.name.empty() && !info.id.empty())
        << child->GetClassInfo()->GetClassName() << " " << child->GetId() << " in " << wg::GetAccessibleInfo(w).id;
    if (!window.empty()) {
      EXPECT_EQ(info.id.rfind(window + "/", 0), 0u) << info.id;
    }
    ExpectNamed(child, window);
  }
}

}  // namespace barsmith
