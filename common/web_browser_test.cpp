/*
 * Checks how $BROWSER text becomes commands and how those commands are launched as real child
 * processes. The launch tests that expect a start write a small shell script, name it in BROWSER
 * and learn what it did from files it leaves in a temporary folder. Because the child runs on its
 * own, Appears polls for such a file up to a time limit.
 */
#include "common/web_browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "common/testing/files.h"
#include "common/testing/patience.h"
#include "common/testing/scoped_env.h"
#include "common/testing/temp_dir.h"

using wg::testing::ScopedEnv;
using Commands = std::vector<std::vector<std::string>>;

// Whether the file is there within the tests' patience.
bool Appears(const std::string& path) {
  const auto end = std::chrono::steady_clock::now() + wg::testing::kPatience;
  while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // Looks once more, so that a file created during the last sleep still counts.
  return std::filesystem::exists(path);
}

TEST(WebBrowser, CommandsFromTheBrowserVariable) {
  // The address is inserted after an entry has been split and is not itself scanned for "%", so
  // its "&" and "%41" must come out unchanged.
  const std::string a = "https://example.com/p?x=1&y=%41";
  const struct {
    const char* browser;
    Commands commands;
  } cases[] = {
      {nullptr, {{"xdg-open", a}}},
      {"", {{"xdg-open", a}}},
      {"firefox", {{"firefox", a}, {"xdg-open", a}}},
      {"  my-browser  --new-tab ", {{"my-browser", "--new-tab", a}, {"xdg-open", a}}},
      {"one --url=%s --x:two:", {{"one", "--url=" + a, "--x"}, {"two", a}, {"xdg-open", a}}},
      {"echo 100%%", {{"echo", "100%", a}, {"xdg-open", a}}},
      // Shell syntax stays literal: no command is run through a shell.
      {"sh -c 'rm x' ;", {{"sh", "-c", "'rm", "x'", ";", a}, {"xdg-open", a}}},
  };
  for (const auto& c : cases) EXPECT_EQ(wg::BrowserCommands(a, c.browser), c.commands) << (c.browser ? c.browser : "unset");
}

TEST(WebBrowser, RefusesAddressesThatAreNotWebOrFilePages) {
  wg::testing::TempDir dir("browser");
  const std::string record = dir / "record";
  const std::string script = dir / "browser.sh";
  const std::string accepted = "https://example.com/after", started = dir / "started";
  // The script creates "started" for the accepted address and writes any other first argument to
  // "record", so a launch for a refused address would leave a trace.
  ASSERT_TRUE(wg::testing::WriteFile(script, "#!/bin/sh\n[ \"$1\" = '" + accepted + "' ] && exec touch '" + started +
                                                 "'\necho \"$1\" > '" + record + "'\n"));
  ::chmod(script.c_str(), 0755);
  ScopedEnv browser("BROWSER", script.c_str());
  for (const char* refused : {"", "-v", "javascript:alert(1)", "mailto:a@b", "/etc/passwd", "ftp://x"}) {
    EXPECT_FALSE(wg::OpenWebAddress(refused)) << refused;
  }
  // A browser started after them has run: one started for a refused address would have too.
  ASSERT_TRUE(wg::OpenWebAddress(accepted));
  EXPECT_TRUE(Appears(started));
  EXPECT_FALSE(std::filesystem::exists(record));
}

// The browser below only records the address once the test lets it go on, after
// OpenWebAddress has returned: an opener that waited for its browser would never see the
// record.
TEST(WebBrowser, StartsTheBrowserWithoutWaitingForIt) {
  wg::testing::TempDir dir("browser");
  const std::string record = dir / "record";
  const std::string release = dir / "release";
  const std::string script = dir / "browser.sh";
  // The wait ends after count() * 20 rounds of 0.05 seconds, so the script does not linger if the
  // test stops early. printf puts '|' after each argument, which shows where they were split. The
  // rename makes the record appear only once it is complete, since Appears tests for mere
  // existence.
  ASSERT_TRUE(wg::testing::WriteFile(
      script, "#!/bin/sh\ni=0\nwhile [ ! -e '" + release + "' ] && [ $i -lt " +
                  std::to_string(wg::testing::kPatience.count() * 20) + " ]; do sleep 0.05; i=$((i+1)); done\n"
              "[ -e '" + release + "' ] && printf '%s|' \"$@\" > '" + record + ".tmp' && mv '" + record + ".tmp' '" +
              record + "'\n"));
  ::chmod(script.c_str(), 0755);
  // The first entry cannot be started, so this also covers moving on to the next one.
  ScopedEnv browser("BROWSER", ("no-such-browser-here:" + script + " --flag").c_str());

  // The blank and the quotes must reach the script inside a single argument.
  const std::string address = "https://example.com/a b?q=\"x\"";
  ASSERT_TRUE(wg::OpenWebAddress(address));
  ASSERT_TRUE(wg::testing::WriteFile(release, ""));
  Appears(record);
  EXPECT_EQ(wg::testing::ReadFile(record), "--flag|" + address + "|");
}

TEST(WebBrowser, NoBrowserToStart) {
  ScopedEnv browser("BROWSER", "no-such-browser-here");
  // With this PATH the final xdg-open cannot be found either, so the list runs out and the call
  // returns false.
  ScopedEnv path("PATH", "/nonexistent");
  EXPECT_FALSE(wg::OpenWebAddress("https://example.com"));
}
