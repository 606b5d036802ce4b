/*
 * Keeps one process-wide set of addresses, filled from macros that a build may define beforehand
 * and changed in place by overrides. There is no lock, so overrides belong before other threads
 * read the settings.
 */
#include "common/maker_settings.h"

#ifndef WG_MAKER_WEB_ADDRESS
#define WG_MAKER_WEB_ADDRESS "https://example.com"
#endif
#ifndef WG_MAKER_SUPPORT_ADDRESS
#define WG_MAKER_SUPPORT_ADDRESS "support@example.com"
#endif
#ifndef WG_MAKER_CREDIT_ADDRESS
#define WG_MAKER_CREDIT_ADDRESS "https://example.com/"
#endif

namespace wg {

MakerSettings DefaultMakerSettings() {
  return {WG_MAKER_WEB_ADDRESS, WG_MAKER_SUPPORT_ADDRESS, WG_MAKER_CREDIT_ADDRESS};
}

MakerSettings& Maker() {
  static MakerSettings settings = DefaultMakerSettings();
  return settings;
}

void ApplyMakerOverrides(const std::function<std::string(const std::string& key)>& lookup) {
  MakerSettings& m = Maker();
  // The loop stops at one character, so a value of "//" becomes "/" and not an empty address.
  if (std::string web = lookup("web"); !web.empty()) {
    while (web.size() > 1 && web.back() == '/') web.pop_back();
    m.webAddress = web;
  }
  if (std::string support = lookup("support"); !support.empty()) m.supportAddress = support;
  if (std::string credit = lookup("credit"); !credit.empty()) m.creditAddress = credit;
}

}  // namespace wg
