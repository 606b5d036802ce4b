// The movie player a preview drives: the six members of the player control, as one interface.
// The previews call them in a fixed order (stop, background, load, play); RecordingPlayer
// keeps that order for tests.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace barsmith {

class MoviePlayer {
 public:
  virtual ~MoviePlayer() = default;
  // Background colour 0xRRGGBB, used from the next load on.
  virtual void SetBackgroundColor(uint32_t rgb) = 0;
  virtual void Play() = 0;
  virtual void StopPlay() = 0;
  // The major version in the high 16 bits.
  virtual int32_t FlashVersion() = 0;
  // The player's own context menu on or off.
  virtual void SetMenu(bool on) = 0;
  // Loads the movie file at `path` into `layer` (0: the whole player).
  virtual void LoadMovie(int layer, const std::string& path) = 0;
  // What the next movie loaded shows, in words (PreviewDescription), for a player that tells
  // it once that movie plays.
  virtual void DescribeNextMovie(const std::string&) {}
};

// Records every call as one line ("StopPlay", "SetBackgroundColor 0xRRGGBB", "LoadMovie 0
// <path>", "Play", "SetMenu 0", "FlashVersion").
class RecordingPlayer : public MoviePlayer {
 public:
  explicit RecordingPlayer(int32_t version = 8 << 16) : version_(version) {}
  void SetBackgroundColor(uint32_t rgb) override {
    char text[40];
    std::snprintf(text, sizeof text, "SetBackgroundColor 0x%06X", rgb);
    calls.emplace_back(text);
  }
  void Play() override { calls.emplace_back("Play"); }
  void StopPlay() override { calls.emplace_back("StopPlay"); }
  int32_t FlashVersion() override {
    calls.emplace_back("FlashVersion");
    return version_;
  }
  void SetMenu(bool on) override { calls.push_back(on ? "SetMenu 1" : "SetMenu 0"); }
  void LoadMovie(int layer, const std::string& path) override {
    calls.push_back("LoadMovie " + std::to_string(layer) + " " + path);
  }

  std::vector<std::string> calls;

 private:
  int32_t version_;
};

}  // namespace barsmith
