/*
 * Checks the two free functions of the application that need no window: picking the document path
 * out of the arguments and building the product address.
 */
#include "btnforge/ui/button_app.h"

#include <gtest/gtest.h>

namespace btnforge {
namespace {

TEST(ButtonApp, DocumentPathFromArguments) {
  using V = std::vector<std::string>;
  EXPECT_EQ(DocumentPathFromArguments({}), "");
  EXPECT_EQ(DocumentPathFromArguments(V{"/tmp/a.vnb"}), "/tmp/a.vnb");
  // Flags match in either case and with either prefix; the first path wins and "c.vnb" is ignored.
  EXPECT_EQ(DocumentPathFromArguments(V{"-dde", "/Embedding", "b.vnb", "c.vnb"}), "b.vnb");
  // "x.vnb" is skipped as one of the three values after "/pt", although it looks like a document.
  EXPECT_EQ(DocumentPathFromArguments(V{"/pt", "x.vnb", "printer", "driver", "d.vnb"}), "d.vnb");
  EXPECT_EQ(DocumentPathFromArguments(V{"/p"}), "");
  // A flag must match whole, so a longer word counts as a path.
  EXPECT_EQ(DocumentPathFromArguments(V{"/unregserverx"}), "/unregserverx");
}

TEST(ButtonApp, ProductUrl) {
  EXPECT_EQ(BuildProductUrl("https://example.com", "home", "unref_prog"),
            "https://example.com/get_vbutton.php?p=home&v=unref_prog320");
  EXPECT_EQ(BuildProductUrl("https://example.com", "support", "abc"),
            "https://example.com/get_vbutton.php?p=support&v=abc320");
  // A referral tag from the profile cannot add query values.
  EXPECT_EQ(BuildProductUrl("https://example.com", "last", "a&q=1 b"),
            "https://example.com/get_vbutton.php?p=last&v=a%26q%3D1%20b320");
}

}  // namespace
}  // namespace btnforge
