#pragma once
// A tool window written as data: its controls, the fields they show, the rules that enable
// them, the captions that show values as percentages and the texts of the language file.
// One generic window (ToolWindowCore, and on screen ToolWindow) makes any of them; what is
// particular to one window is a small hook.

#include <span>

#include "btnforge/app/tool_windows/control_model.h"

namespace btnforge {

enum class CtlKind {
  Static,       // label
  Check,        // check box
  Radio,        // radio button; `first` starts a group
  NumEdit,      // digits-only one-line edit
  Spin,         // spin button stepping the number edit `buddy` within lo..hi
  Choice,       // drop-down list of fixed items
  EditCombo,    // drop-down with an editable text
  List,         // list box of text entries
  Tab,          // tab strip
  Button,       // push button
  Close,        // the Close button: hides the window
  CaptionEdit,  // multi-line edit that keeps Enter
  ColorRef,     // RGB colour button
  HslColor,     // HSL colour button
  Marker,       // marker slider 0..1
  Pad,          // offset pad x, y 0..1
  ShapeList,    // list of the eleven shape previews
  TextureList,  // list of the ten tiles of a texture group
  Gradient,     // Quick Colors gradient slider
};

struct CtlDesc {
  int id;
  CtlKind kind;
  const char* text;  // template text (also the accessible name); items "a|b|c" for lists
  int row;           // controls of one row are laid out side by side
  int lo = 0, hi = 0, buddy = 0;  // spin range and edit
  bool first = false;             // first radio button of its group; template-disabled otherwise
};

// How a control carries its field.
enum class Conv {
  Check,       // checked = 1
  Index,       // the stored index of a list (push sets index and selection)
  Radio,       // index of the checked button of the pair ctl, ctl + 1; none checked keeps the field
  Number,      // decimal number in an edit; the field's read-back policy applies
  Value,       // slider value
  PadX,        // pad x
  PadY,        // pad y
  Hsl,         // HSL colour button
  ColorRef,    // RGB colour button
  EditNumber,  // the number of an editable drop-down; a non-number reads 0
};

struct Binding {
  const char* field;  // key of the ButtonParams field description
  int ctl;
  Conv conv;
};

class ToolWindowCore;
using Predicate = bool (*)(const ToolWindowCore&);

// `ids` are enabled exactly when `when` holds; run when a trigger changes and after a push.
struct EnableRule {
  std::span<const int> ids;
  Predicate when;
  std::span<const int> triggers;
};

// Caption `statics` shows prefix + trunc(value x scale) + suffix of slider `source`, rewritten
// only when the value differs from the last one shown.
struct PercentCaption {
  int statics;
  int source;
  const char* prefix;
  float scale;
  const char* suffix;
};

// Language texts: key to control (0 the window's title); list entries key + suffix.
struct LangText {
  const char* key;
  int id;
};
struct LangItem {
  int list;
  const char* key;
  const char* suffix;
};

class ToolWindowHook;

struct ToolWindowDesc {
  const char* name;     // class name: accessible ids "<name>/<id>", language section
  const char* title;    // template caption
  bool langSection;     // takes texts from its language section
  bool closeFromCommon;  // Close text from "Common" "6"
  bool hasCloseBox;
  std::span<const CtlDesc> controls;
  std::span<const Binding> bindings;
  std::span<const EnableRule> rules;
  std::span<const PercentCaption> captions;
  std::span<const LangText> texts;
  std::span<const LangItem> items;
};

}  // namespace btnforge
