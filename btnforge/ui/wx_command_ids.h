#pragma once

namespace btnforge {

// wxWidgets refuses ids of 32767 and above, so every command reaches wx through WxId() and
// comes back through CommandFromWxId(): the framework's own commands keep wx's stock ids,
// the others move below wx's limit. CommandFromWxId gives 0 for a wx id that is not ours.
int WxId(int command);
int CommandFromWxId(int wxId);

}  // namespace btnforge
