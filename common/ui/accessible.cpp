#include "common/ui/accessible.h"

#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/window.h>

#include <map>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "common/ui/toolkit_workarounds.h"

namespace wg {
namespace {

// In-process record of what was set, keyed by window; entries go when the window does.
std::map<const wxWindow*, AccessibleInfo>& Records() {
  static std::map<const wxWindow*, AccessibleInfo> records;
  return records;
}

void Track(wxWindow* window) {
  auto& records = Records();
  if (records.count(window) == 0) {
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
      if (event.GetEventObject() == window) {
        Records().erase(window);
        // A notebook on its way out gives up its pages one by one, each telling a listening
        // reader that it went. The window may already be part way through its destruction, so
        // it is never cast to a notebook here.
        LetPagesGoQuietly(*window);
      }
      event.Skip();
    });
  }
}

#ifdef __WXGTK__
AtkRole ToAtk(AccRole role) {
  switch (role) {
    case AccRole::Frame: return ATK_ROLE_FRAME;
    case AccRole::Dialog: return ATK_ROLE_DIALOG;
    case AccRole::Window: return ATK_ROLE_WINDOW;
    case AccRole::Panel: return ATK_ROLE_PANEL;
    case AccRole::Canvas: return ATK_ROLE_CANVAS;
    case AccRole::Label: return ATK_ROLE_LABEL;
    case AccRole::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case AccRole::ToggleButton: return ATK_ROLE_TOGGLE_BUTTON;
    case AccRole::CheckBox: return ATK_ROLE_CHECK_BOX;
    case AccRole::RadioButton: return ATK_ROLE_RADIO_BUTTON;
    case AccRole::Slider: return ATK_ROLE_SLIDER;
    case AccRole::SpinButton: return ATK_ROLE_SPIN_BUTTON;
    case AccRole::Text: return ATK_ROLE_TEXT;
    case AccRole::ComboBox: return ATK_ROLE_COMBO_BOX;
    case AccRole::List: return ATK_ROLE_LIST;
    case AccRole::ListItem: return ATK_ROLE_LIST_ITEM;
    case AccRole::PageTabList: return ATK_ROLE_PAGE_TAB_LIST;
    case AccRole::PageTab: return ATK_ROLE_PAGE_TAB;
    case AccRole::ToolBar: return ATK_ROLE_TOOL_BAR;
    case AccRole::StatusBar: return ATK_ROLE_STATUSBAR;
    case AccRole::Image: return ATK_ROLE_IMAGE;
    case AccRole::Filler: return ATK_ROLE_FILLER;
    case AccRole::MenuBar: return ATK_ROLE_MENU_BAR;
    case AccRole::Menu: return ATK_ROLE_MENU;
    case AccRole::MenuItem: return ATK_ROLE_MENU_ITEM;
    case AccRole::CheckMenuItem: return ATK_ROLE_CHECK_MENU_ITEM;
  }
  return ATK_ROLE_UNKNOWN;
}

AtkObject* AtkOf(void* widget) {
  if (!widget || !GTK_IS_WIDGET(widget)) return nullptr;
  return gtk_widget_get_accessible(GTK_WIDGET(widget));
}

// The native toolbar inside a wx toolbar's widget (wx may wrap it in a box of its own).
GtkToolbar* FindToolbar(GtkWidget* widget) {
  if (!widget) return nullptr;
  if (GTK_IS_TOOLBAR(widget)) return GTK_TOOLBAR(widget);
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkToolbar* found = nullptr;
  for (GList* c = children; c && !found; c = c->next) found = FindToolbar(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

// The widget whose accessible object outside readers see: the one that takes the focus. wx wraps
// a multi-line edit, a list box and a data view list in a scrolled window around the text or
// tree view that takes the focus and holds the text or items; for those the view inside, for
// every other window the wx handle.
GtkWidget* FocusWidget(wxWindow* window) {
  if (!window) return nullptr;
  GtkWidget* handle = window->GetHandle();
  GtkWidget* inner = window->GetConnectWidget();
  if (handle && (!inner || inner == handle) && GTK_IS_SCROLLED_WINDOW(handle))
    inner = gtk_bin_get_child(GTK_BIN(handle));  // a data view names no view of its own
  if (handle && inner && inner != handle && GTK_IS_SCROLLED_WINDOW(handle) &&
      (GTK_IS_TEXT_VIEW(inner) || GTK_IS_TREE_VIEW(inner)))
    return inner;
  return handle;
}

// The scrolled window around a focus widget of FocusWidget; null for other windows.
GtkWidget* Wrapper(wxWindow* window) {
  GtkWidget* focus = FocusWidget(window);
  return focus && focus != window->GetHandle() ? window->GetHandle() : nullptr;
}
#endif

}  // namespace

void SetAccessibleNative(void* gtkWidget, const std::string& id, const wxString& name,
                         AccRole role) {
#ifdef __WXGTK__
  if (AtkObject* atk = AtkOf(gtkWidget)) {
    atk_object_set_name(atk, name.utf8_str());
    atk_object_set_role(atk, ToAtk(role));
    if (!id.empty()) atk_object_set_accessible_id(atk, id.c_str());
  }
#else
  (void)gtkWidget; (void)id; (void)name; (void)role;
#endif
}

void SetAccessible(wxWindow* window, const std::string& id, const wxString& name, AccRole role) {
  if (!window) return;
  Track(window);
  AccessibleInfo& info = Records()[window];
  info.id = id;
  info.name = name;
  info.role = role;
  info.set = true;
#ifdef __WXGTK__
  SetAccessibleNative(FocusWidget(window), id, name, role);
  // The scrolled window around it keeps the name alone, so that the id leads to one object.
  if (AtkObject* atk = AtkOf(Wrapper(window))) atk_object_set_name(atk, name.utf8_str());
#endif
}

void SetAccessibleName(wxWindow* window, const wxString& name) {
  if (!window) return;
  Track(window);
  AccessibleInfo& info = Records()[window];
  if (info.set && info.name == name) return;
  info.name = name;
  info.set = true;
#ifdef __WXGTK__
  if (AtkObject* atk = AtkOf(FocusWidget(window))) atk_object_set_name(atk, name.utf8_str());
  if (AtkObject* atk = AtkOf(Wrapper(window))) atk_object_set_name(atk, name.utf8_str());
#endif
}

void SetAccessibleValue(wxWindow* window, const wxString& value) {
  if (!window) return;
  Track(window);
  AccessibleInfo& info = Records()[window];
  if (info.set && info.value == value) return;
  info.value = value;
  info.set = true;
#ifdef __WXGTK__
  if (AtkObject* atk = AtkOf(FocusWidget(window))) atk_object_set_description(atk, value.utf8_str());
#endif
}

void SetAccessibleMenuItem(wxMenuItem* item, const std::string& id, const wxString& name) {
  if (!item || item->IsSeparator()) return;
  const AccRole role = item->IsCheckable() ? AccRole::CheckMenuItem : item->IsSubMenu() ? AccRole::Menu : AccRole::MenuItem;
#ifdef __WXGTK__
  SetAccessibleNative(item->GetMenuItem(), id, name, role);
#else
  (void)id; (void)name; (void)role;
#endif
}

void SetAccessibleMenu(wxMenu* menu, const std::string& id, const wxString& name) {
  if (!menu) return;
#ifdef __WXGTK__
  SetAccessibleNative(menu->m_owner, id, name, AccRole::Menu);
#else
  (void)id; (void)name;
#endif
}

void SetAccessibleTool(wxToolBar* toolbar, int toolId, const std::string& id, const wxString& name) {
  if (!toolbar) return;
  const int pos = toolbar->GetToolPos(toolId);
  wxToolBarToolBase* tool = toolbar->FindById(toolId);
  if (pos == wxNOT_FOUND || !tool) return;
#ifdef __WXGTK__
  // wx puts each tool, separators included, at its own position in the native toolbar; the
  // clickable part is the button inside the tool item.
  GtkToolbar* native = FindToolbar(toolbar->GetHandle());
  if (!native) return;
  GtkToolItem* item = gtk_toolbar_get_nth_item(native, pos);
  if (!item) return;
  GtkWidget* button = gtk_bin_get_child(GTK_BIN(item));
  SetAccessibleNative(button ? button : GTK_WIDGET(item), id, name,
                      tool->CanBeToggled() ? AccRole::ToggleButton : AccRole::PushButton);
#else
  (void)id; (void)name;
#endif
}

AccessibleInfo GetAccessibleInfo(const wxWindow* window) {
  auto& records = Records();
  auto it = records.find(window);
  return it == records.end() ? AccessibleInfo{} : it->second;
}

}  // namespace wg
