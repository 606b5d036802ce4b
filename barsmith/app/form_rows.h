// A form as data: one table of rows, read in order by the form builder. A row names what the
// adder makes (kind, key, label, width in dialog units, list items, slider display type) and
// the field of the bound record it edits (by the field's key in the record's description;
// ranges come from there).
#pragma once

namespace barsmith {

enum class RowKind : unsigned char {
  Header,         // "sstat": a section header across the form; bound to a String field or fixed
  Combo,          // "combo": label and list; the field holds the item index
  TextCombo,      // "scombo": label and list; a Text field holds the item text
  StringCombo,    // "cscombo": label and list; a String field holds the item text
  Button,         // "btn": push button
  NumberField,    // "nbstat": label and read-only number
  NumberEdit,     // "nbedit": label, number edit and spin button
  Check,          // "checkbtn": check box
  Slider,         // "slider": value slider
  Edit,           // "sedit": one-line edit of a Text field
  MultiLineEdit,  // "smedit": label and multi-line edit of a String field
  NextRow,        // a new row, `width` rows high (negative: that many pixels)
  AlignGroup,     // equal widths for the controls whose keys `label` lists, comma-separated
};

struct FormRow {
  RowKind kind;
  const char* key = "";
  const char* label = "";
  int width = 0;
  const char* field = "";              // the bound field's key; "" for none
  const char* const* items = nullptr;  // list items ended by ""
  int display = 0;                     // slider: 0 caption, 1 "%", 2 "'"; lists: 1 sorted
  int source = 0;                      // which bound record holds the field
  int length = 0;                      // sedit: the characters it takes + 1 (0: the field's size)
};

// The kind text of a row ("sstat", "combo", ...); "" for the layout rows.
const char* KindText(RowKind kind);

}  // namespace barsmith
