// A text template (an HTML page or a read-me) whose keys, words beginning with "HTT_", are
// replaced by values before the text is written out.
#pragma once

#include <string>
#include <string_view>

namespace barsmith {

// "#RRGGBB" of three channels 0..1; each is clamped, then scaled by 255 and truncated.
std::string ToHtmlColor(float r, float g, float b);

class HttTemplate {
 public:
  // Reads the whole file; the text ends at the first NUL byte. False when it cannot be read;
  // a file that cannot be opened is reported as a failed checked call.
  bool Load(const std::string& path);
  // Takes the bytes of a template file as the text: it ends at the first NUL byte.
  void LoadBytes(std::string_view bytes);
  // Replaces every occurrence of key by value in one pass (inserted values are never scanned
  // again) and returns the number of replacements.
  int Place(std::string_view key, std::string_view value);
  int Place(std::string_view key, int value);
  int Place(std::string_view key, float r, float g, float b);
  // Writes the text without terminator through a temporary file renamed over path, so a
  // failed save leaves an existing file whole. False on any failure; a file that cannot be
  // created is reported as a failed checked call.
  bool Save(const std::string& path) const;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace barsmith
