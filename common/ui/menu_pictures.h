#pragma once
// Pictures beside menu items.

class wxMenuItem;

namespace wg {

// Has the item show its picture whatever the desktop's setting for menu pictures says. GTK
// hides the pictures of menu items unless the setting asks for them (it does not by default)
// or the item itself asks to show its picture always; this makes the item ask. Call it after
// the item is in its menu (before that it has no native item). An item without a picture, or
// a check item (GTK shows only its mark), is left as it is.
void ShowMenuItemPicture(wxMenuItem* item);

// Whether GTK draws the item's picture: it has one, asks to show it always, and the picture
// is set to be shown.
bool MenuItemShowsPicture(const wxMenuItem* item);

}  // namespace wg
