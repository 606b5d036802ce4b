/*
 * Builds a tool window from a table of control descriptions and keeps its widgets and the core's
 * control model in step. A user's action is written into the model, the core reacts, and the
 * controls it changed are shown again. Sliders, pads and colour buttons have no such handler here;
 * Gather reads their state into the model instead. The other direction runs through ShowControl,
 * which uses setters that do not report back as user input. Widgets and descriptions are found by
 * control id in two maps that Build fills together.
 */
#include "btnforge/ui/tool_windows/tool_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

#include "btnforge/model/texture_maps.h"
#include "btnforge/ui/controls/color_buttons.h"
#include "btnforge/ui/controls/preview_lists.h"
#include "btnforge/ui/controls/tool_sliders.h"
#include "common/ui/accessible.h"
#include "common/ui/toolkit_workarounds.h"
#include "common/ui/up_down.h"

namespace btnforge {

namespace {

wxString U(const std::string& s) { return wxString::FromUTF8(s); }
std::string S(const wxString& s) { return std::string(s.utf8_str()); }

// Multi-line edits show LF; the model keeps the document's CR LF.
wxString ToEdit(const std::string& s) {
  wxString t = U(s);
  t.Replace("\r\n", "\n");
  return t;
}
std::string FromEdit(const wxString& s) {
  wxString t = s;
  // CR LF is reduced to LF first; otherwise a CR LF already in the text would turn into CR CR LF.
  t.Replace("\r\n", "\n");
  t.Replace("\n", "\r\n");
  return S(t);
}

wg::AccRole RoleOf(CtlKind k) {
  switch (k) {
    case CtlKind::Static: return wg::AccRole::Label;
    case CtlKind::Check: return wg::AccRole::CheckBox;
    case CtlKind::Radio: return wg::AccRole::RadioButton;
    case CtlKind::NumEdit: case CtlKind::CaptionEdit: return wg::AccRole::Text;
    case CtlKind::Spin: return wg::AccRole::SpinButton;
    case CtlKind::Choice: case CtlKind::EditCombo: return wg::AccRole::ComboBox;
    case CtlKind::List: case CtlKind::ShapeList: case CtlKind::TextureList: return wg::AccRole::List;
    case CtlKind::Tab: return wg::AccRole::PageTabList;
    case CtlKind::Button: case CtlKind::Close: case CtlKind::ColorRef: case CtlKind::HslColor: return wg::AccRole::PushButton;
    case CtlKind::Marker: case CtlKind::Gradient: return wg::AccRole::Slider;
    case CtlKind::Pad: return wg::AccRole::Canvas;
  }
  // Reached just for a value outside the cases above.
  return wg::AccRole::Window;
}

// The name outside readers see: the control's text, except where that text lists the items; a
// list without a text is named by `label`, the text of the label before it.
wxString AccessibleName(const CtlDesc& c, const char* label = "") {
  switch (c.kind) {
    case CtlKind::Close: return "Close";
    case CtlKind::ShapeList: return "Shape";
    case CtlKind::TextureList: return "Texture";
    case CtlKind::Tab: return "Group";
    // A list's own text wins when it is not empty. The text must not be null, since its first
    // character is read.
    case CtlKind::List: return U(*c.text ? c.text : label);
    default: return U(c.text);
  }
}

wxArrayString Items(const std::vector<std::string>& items) {
  wxArrayString a;
  for (const std::string& s : items) a.Add(U(s));
  return a;
}

// The built-in maps lie one after another in equal parts, so group 2 starts at twice the part
// size. A group out of range, such as the -1 of a tab strip without a selection, falls back to
// group 0.
std::span<const uint8_t> GroupMap(int group) {
  if (group < 0 || group >= kTextureGroups) group = 0;
  const size_t bytes = kTextureMapsBytes / kTextureGroups;
  return BuiltInTextureMaps().subspan(static_cast<size_t>(group) * bytes, bytes);
}

}  // namespace

// Build has to run before the controls are shown, because ShowControl finds them through the maps
// that Build fills.
ToolWindow::ToolWindow(wxWindow* parent, ToolWindowCore& core, const ShapeStrips* strips)
    : wxDialog(parent, wxID_ANY, U(core.title()), wxDefaultPosition, wxDefaultSize,
               core.desc().hasCloseBox ? wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX : wxCAPTION),
      core_(core) {
  wg::SetAccessible(this, core.desc().name, U(core.desc().title), wg::AccRole::Dialog);
  Build(strips);
  Bind(wxEVT_CHAR_HOOK, &ToolWindow::OnCharHook, this);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
    // Closing just hides the window, so its widgets and their state are there when it is shown
    // again. A close that cannot be vetoed goes on to the default handling.
    if (e.CanVeto()) {
      e.Veto();
      Hide();
    } else {
      e.Skip();
    }
  });
  for (const ControlState& c : core_.model().Controls()) ShowControl(c.id);
  // Every control has just been shown, so the changes collected up to here are dropped and the
  // first Flush does not repeat them.
  core_.model().TakeChanged();
}

// Lays the controls out in the order of the table. A new horizontal sizer starts whenever the row
// number differs from the previous control's, so the controls of one row must stand next to each
// other in the table.
void ToolWindow::Build(const ShapeStrips* strips) {
  auto* rows = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* row = nullptr;
  int rowNumber = -1;
  const char* label = "";
  for (const CtlDesc& c : core_.desc().controls) {
    if (c.row != rowNumber) {
      row = new wxBoxSizer(wxHORIZONTAL);
      rows->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
      rowNumber = c.row;
    }
    wxWindow* w = Make(c, strips);
    // Entered at once, so that a spin made later in this loop finds its edit through Control.
    widgets_[c.id] = w;
    // A pointer into the core's table, and the spin handlers keep references to the same entries:
    // the table must neither move nor go away while the window lives.
    descs_[c.id] = &c;
    const std::string accId = std::string(core_.desc().name) + "/" + std::to_string(c.id);
    // A list without a text of its own is named by the label before it.
    if (c.kind == CtlKind::Static) label = c.text;
    wg::SetAccessible(w, accId, AccessibleName(c, label), RoleOf(c.kind));
    // These kinds share the width left over in their row; the others keep their own size.
    const bool grows = c.kind == CtlKind::Marker || c.kind == CtlKind::Gradient || c.kind == CtlKind::List ||
                       c.kind == CtlKind::ShapeList || c.kind == CtlKind::TextureList || c.kind == CtlKind::CaptionEdit ||
                       c.kind == CtlKind::Tab;
    row->Add(w, grows ? 1 : 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
  }
  rows->AddSpacer(6);
  SetSizerAndFit(rows);
}

// Creates the widget for one description. The handlers follow one pattern: write the new state
// into the model, then call UserChanged. They capture the control id by value and look the model
// state up at each event.
wxWindow* ToolWindow::Make(const CtlDesc& c, const ShapeStrips* strips) {
  const std::string accId = std::string(core_.desc().name) + "/" + std::to_string(c.id);
  const ControlState& s = core_.model().At(c.id);
  // With wxID_CANCEL the dialog's own button handling closes the window, so the Close button gets
  // no handler below. Its window id then differs from c.id, which is why lookups use widgets_ and
  // not window ids.
  const int id = c.kind == CtlKind::Close ? wxID_CANCEL : c.id;
  switch (c.kind) {
    case CtlKind::Static:
      return new wxStaticText(this, id, U(s.text));
    case CtlKind::Check: {
      auto* w = new wxCheckBox(this, id, U(s.text));
      w->Bind(wxEVT_CHECKBOX, [this, w, cid = c.id](wxCommandEvent&) {
        core_.model().User(cid).checked = w->GetValue();
        UserChanged(cid);
      });
      return w;
    }
    case CtlKind::Radio: {
      // wxRB_GROUP starts a new group; the button without it joins the group of the one before.
      auto* w = new wxRadioButton(this, id, U(s.text), wxDefaultPosition, wxDefaultSize, c.first ? wxRB_GROUP : 0);
      w->Bind(wxEVT_RADIOBUTTON, [this, cid = c.id](wxCommandEvent&) {
        // The pair is one group: the other button clears.
        const bool first = descs_[cid]->first;
        core_.model().User(cid).checked = true;
        // The pair has neighbouring ids with the first button lower: if the first is n, the other
        // is n + 1. The partner is cleared in the model before UserChanged, so the core does not
        // see both checked.
        core_.model().User(first ? cid + 1 : cid - 1).checked = false;
        UserChanged(cid);
      });
      return w;
    }
    case CtlKind::NumEdit:
    case CtlKind::CaptionEdit: {
      const bool multi = c.kind == CtlKind::CaptionEdit;
      auto* w = new wxTextCtrl(this, id, "", wxDefaultPosition, multi ? wxSize(220, 60) : wxSize(60, -1),
                               multi ? wxTE_MULTILINE | wxHSCROLL : 0);
      // Digits alone can be typed, so no sign and no decimal point.
      if (!multi) w->SetValidator(wxTextValidator(wxFILTER_DIGITS));
      w->Bind(wxEVT_TEXT, [this, cid = c.id](wxCommandEvent&) { EditChanged(cid); });
      return w;
    }
    case CtlKind::Spin: {
      // Painted up and down halves as tall as the edit before them: GTK's spin button puts its
      // buttons side by side and keeps a position of its own.
      const wxWindow* edit = Control(c.buddy);
      auto* w = new wg::UpDown(this, id, wxDefaultPosition, wxSize(16, edit ? edit->GetBestSize().y : 24));
      w->SetMinSize(w->GetSize());
      w->Bind(wxEVT_SPIN_UP, [this, &c](wxSpinEvent&) { Step(c, 1); });
      w->Bind(wxEVT_SPIN_DOWN, [this, &c](wxSpinEvent&) { Step(c, -1); });
      return w;
    }
    case CtlKind::Choice: {
      auto* w = new wxChoice(this, id, wxDefaultPosition, wxDefaultSize, Items(s.items));
      w->Bind(wxEVT_CHOICE, [this, w, cid = c.id](wxCommandEvent&) {
        core_.model().User(cid).sel = w->GetSelection();
        UserChanged(cid);
      });
      return w;
    }
    case CtlKind::EditCombo: {
      auto* w = new wxComboBox(this, id, "", wxDefaultPosition, wxSize(70, -1), Items(s.items));
      // One handler for typing and for picking from the list, as both end in the text that the box
      // now holds.
      auto changed = [this, w, cid = c.id](wxCommandEvent&) {
        core_.model().User(cid).text = S(w->GetValue());
        UserChanged(cid);
      };
      w->Bind(wxEVT_TEXT, changed);
      w->Bind(wxEVT_COMBOBOX, changed);
      return w;
    }
    case CtlKind::List: {
      auto* w = new wxListBox(this, id, wxDefaultPosition, wxSize(200, 90), Items(s.items));
      w->Bind(wxEVT_LISTBOX, [this, w, cid = c.id](wxCommandEvent&) {
        core_.model().User(cid).sel = w->GetSelection();
        UserChanged(cid);
      });
      return w;
    }
    case CtlKind::Tab: {
      auto* w = new wxNotebook(this, id, wxDefaultPosition, wxSize(240, -1));
      // The pages are empty one-pixel panels: the notebook serves as a tab strip, and the controls
      // that belong to a tab are children of the dialog itself.
      for (const std::string& tab : s.items) w->AddPage(new wxPanel(w, wxID_ANY, wxDefaultPosition, wxSize(1, 1)), U(tab));
      w->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this, w, cid = c.id](wxBookCtrlEvent& e) {
        // Page events travel up from child windows, so one from another notebook is ignored.
        if (e.GetEventObject() != w) return;
        core_.model().User(cid).sel = w->GetSelection();
        ShowTabGroup(cid);
        UserChanged(cid);
      });
      // Every tab in view, none behind scroll arrows: the strip is as wide as its tabs need.
      w->SetMinSize(wxSize(std::max(wg::KeepEveryTabInView(*w), 240), -1));
      return w;
    }
    case CtlKind::Button:
    case CtlKind::Close: {
      auto* w = new wxButton(this, id, U(s.text));
      if (c.kind == CtlKind::Button) {
        w->Bind(wxEVT_BUTTON, [this, cid = c.id](wxCommandEvent&) { UserChanged(cid); });
      }
      return w;
    }
    case CtlKind::ColorRef:
      return new ColorButton(this, id, wxDefaultPosition, wxSize(60, 22), accId, U(c.text));
    case CtlKind::HslColor:
      return new HslColorButton(this, id, wxDefaultPosition, wxSize(60, 22), accId, U(s.text));
    case CtlKind::Marker:
      return new MarkerSlider(this, id, wxDefaultPosition, wxSize(160, 14), accId, U(c.text));
    case CtlKind::Pad:
      return new OffsetPad(this, id, wxDefaultPosition, wxSize(40, 40), accId, U(c.text));
    case CtlKind::Gradient: {
      auto* w = new GradientSlider(this, id, wxDefaultPosition, wxSize(200, 22), accId, U(c.text));
      // For a gradient the description's lo holds the mode and not a lower limit.
      w->SetMode(static_cast<GradientMode>(c.lo));
      return w;
    }
    case CtlKind::ShapeList:
    case CtlKind::TextureList: {
      PreviewList* w = nullptr;
      if (c.kind == CtlKind::ShapeList) {
        auto* shapes = new ShapeListBox(this, id, wxDefaultPosition, wxSize(160, 200), accId, AccessibleName(c));
        if (strips) shapes->SetStrips(&strips->normal, &strips->selected);
        w = shapes;
      } else {
        w = new TextureListBox(this, id, wxDefaultPosition, wxSize(120, 200), accId, AccessibleName(c));
      }
      // The entries are numbered from 1, so three items add 1, 2 and 3, while the selection stored
      // in the model counts from 0.
      for (size_t n = 1; n <= s.items.size(); ++n) w->AddItem(static_cast<int>(n));
      w->Bind(wxEVT_LISTBOX, [this, w, cid = c.id](wxCommandEvent& e) {
        core_.model().User(cid).sel = w->GetSelection();
        UserChanged(cid);
        e.Skip();
      });
      return w;
    }
  }
  return nullptr;
}

wxWindow* ToolWindow::Control(int id) const {
  const auto it = widgets_.find(id);
  return it == widgets_.end() ? nullptr : it->second;
}

void ToolWindow::Step(const CtlDesc& spin, int delta) {
  // The edit takes the stepped number as if the user had typed it, also while it is disabled.
  auto* edit = dynamic_cast<wxTextCtrl*>(Control(spin.buddy));
  if (!edit) return;
  // ChangeValue sends no wxEVT_TEXT, so EditChanged is called by hand and runs once; SetValue
  // would make it run twice.
  edit->ChangeValue(U(core_.SteppedText(spin.id, delta)));
  EditChanged(spin.buddy);
}

void ToolWindow::EditChanged(int id) {
  auto* edit = static_cast<wxTextCtrl*>(Control(id));
  const bool multi = descs_[id]->kind == CtlKind::CaptionEdit;
  // Caption text goes back to CR LF here, the form in which ShowControl compares it later.
  core_.model().User(id).text = multi ? FromEdit(edit->GetValue()) : S(edit->GetValue());
  UserChanged(id);
}

// The common end of the user handlers. The core works out the consequences, Flush shows them, and
// the message comes last, so the controls are already up to date while it is on the screen.
void ToolWindow::UserChanged(int id) {
  core_.UserChanged(id);
  const std::string message = core_.hook().TakeMessage();
  Flush();
  if (!message.empty() && showMessage) showMessage(message);
}

// Reads the controls that have no handler of their own into the model. It does not call
// UserChanged, so reacting to the new values is left to the caller.
void ToolWindow::Gather() {
  ControlModel& m = core_.model();
  for (const auto& [id, w] : widgets_) {
    switch (descs_[id]->kind) {
      case CtlKind::Marker: {
        const float v = static_cast<MarkerSlider*>(w)->value();
        // Compared with what the slider reported when it was last set, not with the model. Should
        // the slider hold 0.5 for a model value of 0.503, an untouched slider still reads 0.5 and
        // the model keeps 0.503.
        if (v != given_[id].first) m.User(id).value = given_[id].first = v;
        break;
      }
      case CtlKind::Pad: {
        auto* pad = static_cast<OffsetPad*>(w);
        // Both offsets are written when either one moved, so the model holds a pair that belongs
        // together.
        if (pad->x() != given_[id].first || pad->y() != given_[id].second) {
          m.User(id).value = given_[id].first = pad->x();
          m.User(id).value2 = given_[id].second = pad->y();
        }
        break;
      }
      case CtlKind::Gradient:
        m.User(id).value = static_cast<GradientSlider*>(w)->position();
        break;
      case CtlKind::HslColor:
        m.User(id).hsl = static_cast<HslColorButton*>(w)->hsl();
        break;
      case CtlKind::ColorRef:
        m.User(id).colorRef = static_cast<ColorButton*>(w)->color();
        break;
      default:
        break;
    }
  }
}

void ToolWindow::Flush() {
  for (int id : core_.model().TakeChanged()) ShowControl(id);
}

// Brings one widget in line with the model. An id without a widget is ignored.
void ToolWindow::ShowControl(int id) {
  wxWindow* w = Control(id);
  if (!w) return;
  const ControlState& s = core_.model().At(id);
  // IsThisEnabled reads the widget's own flag, which a disabled parent does not alter, so the
  // comparison holds then too.
  if (w->IsThisEnabled() != s.enabled) w->Enable(s.enabled);
  switch (descs_[id]->kind) {
    case CtlKind::Static:
    case CtlKind::Button:
    case CtlKind::Close:
      if (S(w->GetLabel()) != s.text) w->SetLabel(U(s.text));
      break;
    case CtlKind::Check:
      static_cast<wxCheckBox*>(w)->SetValue(s.checked);
      break;
    case CtlKind::Radio:
      // Setting one button clears the other of its group, so an unchecked one needs no call.
      if (s.checked) static_cast<wxRadioButton*>(w)->SetValue(true);
      break;
    case CtlKind::NumEdit:
      // An equal text is left alone, because writing it again would move the caret while the user
      // types.
      if (S(static_cast<wxTextCtrl*>(w)->GetValue()) != s.text) static_cast<wxTextCtrl*>(w)->ChangeValue(U(s.text));
      break;
    case CtlKind::CaptionEdit:
      // Compared in the model's CR LF form; the edit's bare LF would make every text of several
      // lines look different.
      if (FromEdit(static_cast<wxTextCtrl*>(w)->GetValue()) != s.text) static_cast<wxTextCtrl*>(w)->ChangeValue(ToEdit(s.text));
      break;
    case CtlKind::EditCombo:
      if (S(static_cast<wxComboBox*>(w)->GetValue()) != s.text) static_cast<wxComboBox*>(w)->ChangeValue(U(s.text));
      break;
    case CtlKind::Choice: {
      auto* c = static_cast<wxChoice*>(w);
      if (c->GetCount() != s.items.size()) c->Set(Items(s.items));
      // Comes after Set, which drops the selection.
      c->SetSelection(s.sel);
      break;
    }
    case CtlKind::List: {
      auto* l = static_cast<wxListBox*>(w);
      // The counts are compared first, so the loop cannot run past s.items. Refilling just on a
      // difference keeps the list's scroll position.
      if (l->GetCount() != s.items.size() || [&] {
            for (unsigned i = 0; i < l->GetCount(); ++i)
              if (S(l->GetString(i)) != s.items[i]) return true;
            return false;
          }())
        l->Set(Items(s.items));
      if (s.sel < 0) l->SetSelection(wxNOT_FOUND);
      else l->SetSelection(s.sel);
      break;
    }
    case CtlKind::Tab: {
      auto* nb = static_cast<wxNotebook*>(w);
      // ChangeSelection sends no page event, unlike SetSelection, so the tiles are switched by the
      // call below.
      if (s.sel >= 0) nb->ChangeSelection(static_cast<size_t>(s.sel));
      ShowTabGroup(id);
      break;
    }
    case CtlKind::ShapeList:
    case CtlKind::TextureList: {
      auto* l = static_cast<PreviewList*>(w);
      // A selection outside the list clears it: with five entries 4 is the last valid one, and 5
      // selects nothing.
      if (s.sel >= 0 && static_cast<size_t>(s.sel) < l->GetItemCount()) l->SetSelection(s.sel);
      else l->SetSelection(wxNOT_FOUND);
      break;
    }
    case CtlKind::ColorRef:
      static_cast<ColorButton*>(w)->SetColor(s.colorRef);
      break;
    case CtlKind::HslColor: {
      auto* b = static_cast<HslColorButton*>(w);
      b->SetCaption(U(s.text));
      b->SetColor(s.hsl.h, s.hsl.s, s.hsl.l);
      break;
    }
    case CtlKind::Marker: {
      auto* slider = static_cast<MarkerSlider*>(w);
      slider->SetValue(s.value);
      // Read back from the slider rather than taken from s.value, so that Gather sees a difference
      // just when the slider has moved since.
      given_[id] = {slider->value(), 0};
      break;
    }
    case CtlKind::Pad: {
      auto* pad = static_cast<OffsetPad*>(w);
      pad->SetOffset(s.value, s.value2);
      given_[id] = {pad->x(), pad->y()};
      break;
    }
    case CtlKind::Gradient: {
      auto* g = static_cast<GradientSlider*>(w);
      g->SetPosition(s.value);
      g->SetReferenceHue(s.value2);
      g->RedrawNow();
      break;
    }
    case CtlKind::Spin:
      break;
  }
}

void ToolWindow::ShowTabGroup(int tabId) {
  // The tile list shows the tiles of the tab's group, whoever chose the tab.
  const int group = core_.model().At(tabId).sel;
  // Goes through all widgets, so a window without a tile list is left as it is.
  for (const auto& [id, w] : widgets_)
    if (descs_[id]->kind == CtlKind::TextureList) static_cast<TextureListBox*>(w)->SetTextureMap(GroupMap(group));
}

void ToolWindow::OnCharHook(wxKeyEvent& e) {
  // The forwarder comes first, so a key it handles does not reach the focused edit, nor Escape or
  // Enter below.
  if (forwardKey && forwardKey(e)) return;
  const int key = e.GetKeyCode();
  if (key == WXK_ESCAPE) {
    Hide();
    return;
  }
  if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
    // Enter hides the window, except in the caption edit, where it breaks the line.
    auto* focus = wxWindow::FindFocus();
    const auto it = focus ? descs_.find(focus->GetId()) : descs_.end();
    // The id alone is not enough, since another window may carry the same number; the focused
    // window must be the caption edit itself.
    if (!(it != descs_.end() && it->second->kind == CtlKind::CaptionEdit && widgets_[it->first] == focus)) {
      Hide();
      return;
    }
  }
  // Passes the remaining keys on to the focused control; without it nothing could be typed.
  e.Skip();
}

}  // namespace btnforge
