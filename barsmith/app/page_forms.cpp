#include "barsmith/app/page_forms.h"

#include "barsmith/app/edit_window_selector.h"

namespace barsmith {

namespace {

const FormRow kShapeRows[] = {{.kind = RowKind::Header, .label = "Button Setup"}, {.kind = RowKind::NextRow, .width = 1}};
const FormRow kButtonRows[] = {{.kind = RowKind::Header, .label = "Button Maker"}, {.kind = RowKind::NextRow, .width = 1}};
const FormRow kTextRows[] = {{.kind = RowKind::Header, .label = "Button (Navbar) Text"}, {.kind = RowKind::NextRow, .width = 1}};
const FormRow kMoverRows[] = {{.kind = RowKind::Header, .label = "MouseOver Effect General"}, {.kind = RowKind::NextRow, .width = 1}};
const FormRow kBarRows[] = {{.kind = RowKind::Header, .label = "NavBar Setup"}, {.kind = RowKind::NextRow, .width = 1}};
const FormRow kNavImgRows[] = {{.kind = RowKind::Header, .label = "Bar Composer"}, {.kind = RowKind::NextRow, .width = 1}};

}  // namespace

std::unique_ptr<ProForm> MakePageForm(int page) {
  switch (page) {
    case 0: return std::make_unique<ProForm>("ShapeForm", kShapeRows);
    case 1: return std::make_unique<ProForm>("BtnForm", kButtonRows);
    case 2: return std::make_unique<ProForm>("TextForm", kTextRows);
    case 3: return std::make_unique<ProForm>("MoForm", kMoverRows);
    case 4: return std::make_unique<ProForm>("NavBarForm", kBarRows);
    case 5: return std::make_unique<ProForm>("NavImgForm", kNavImgRows);
    default: return nullptr;
  }
}

}  // namespace barsmith
