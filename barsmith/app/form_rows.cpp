/*
 * Maps a row kind to its kind text through one switch; layout rows, which make no control, give an
 * empty string.
 */
#include "barsmith/app/form_rows.h"

namespace barsmith {

const char* KindText(RowKind kind) {
  switch (kind) {
    case RowKind::Header: return "sstat";
    case RowKind::Combo: return "combo";
    case RowKind::TextCombo: return "scombo";
    case RowKind::StringCombo: return "cscombo";
    case RowKind::Button: return "btn";
    case RowKind::NumberField: return "nbstat";
    case RowKind::NumberEdit: return "nbedit";
    case RowKind::Check: return "checkbtn";
    case RowKind::Slider: return "slider";
    case RowKind::Edit: return "sedit";
    case RowKind::MultiLineEdit: return "smedit";
    case RowKind::NextRow:
    case RowKind::AlignGroup: return "";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number.
  return "";
}

}  // namespace barsmith
