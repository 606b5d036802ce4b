// Helpers for the image tests: scratch folders, file bytes, and the independent decoders
// (Debian's Pillow, ImageMagick, gifsicle), always called by their full paths.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace bf::testing_support {

class ScratchDir {
 public:
  ScratchDir() {
    char tmpl[] = "/tmp/bf_images_test.XXXXXX";
    const char* p = ::mkdtemp(tmpl);
    path_ = p ? p : "/tmp";
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }
  // Names of the entries in the folder, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) {
      out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs a command; returns its standard output, and the exit status through status.
inline std::string Run(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) {
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int rc = ::pclose(p);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

struct Decoded {
  bool ok = false;
  std::string mode;  // the file's mode as the decoder reports it (Pillow: "P", "RGB", ...)
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;  // pixels, top row first, in the requested form
};

// Decodes several files in one Pillow run (each as DecodeWithPillow).
inline std::vector<Decoded> DecodeManyWithPillow(const std::vector<std::string>& paths,
                                                 const std::string& form, const std::string& scratch) {
  const std::string script =
      "import sys\nfrom PIL import Image\nform = sys.argv[1]\n"
      "for i, p in enumerate(sys.argv[3:]):\n"
      "    im = Image.open(p)\n    im.load()\n"
      "    out = im if form == 'keep' else im.convert(form)\n"
      "    open(sys.argv[2] + str(i), 'wb').write(out.tobytes())\n"
      "    print(im.mode, im.size[0], im.size[1])\n";
  const std::string scriptPath = scratch + ".py";
  {
    std::ofstream(scriptPath) << script;
  }
  std::string cmd = "/usr/bin/python3 " + scriptPath + " " + form + " '" + scratch + ".raw'";
  for (const auto& p : paths) cmd += " '" + p + "'";
  int status = 0;
  const std::string out = Run(cmd + " 2>&1", &status);
  std::vector<Decoded> result(paths.size());
  if (status != 0) {
    if (!result.empty()) result[0].mode = out;
    return result;
  }
  std::istringstream ss(out);
  for (size_t i = 0; i < paths.size(); ++i) {
    ss >> result[i].mode >> result[i].width >> result[i].height;
    result[i].bytes = ReadBytes(scratch + ".raw" + std::to_string(i));
    result[i].ok = true;
  }
  return result;
}

// Decodes with Pillow. form: "keep" (P images as indices, others as they are), "RGB", "RGBA".
inline Decoded DecodeWithPillow(const std::string& path, const std::string& form,
                                const std::string& scratch) {
  return DecodeManyWithPillow({path}, form, scratch)[0];
}

// Decodes with ImageMagick into 8-bit RGB or RGBA ("rgb" / "rgba"), top row first.
inline Decoded DecodeWithMagick(const std::string& path, const std::string& form,
                                const std::string& scratch) {
  Decoded d;
  int status = 0;
  const std::string size = Run("/usr/bin/identify -format '%w %h' '" + path + "[0]' 2>/dev/null", &status);
  if (status != 0) return d;
  std::istringstream ss(size);
  ss >> d.width >> d.height;
  const std::string raw = scratch + ".magick";
  Run("/usr/bin/convert '" + path + "[0]' -depth 8 " + form + ":'" + raw + "' 2>/dev/null", &status);
  if (status != 0) return d;
  d.bytes = ReadBytes(raw);
  d.ok = true;
  return d;
}

inline std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed, int mod = 256) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = static_cast<uint8_t>(rng() % static_cast<unsigned>(mod));
  return v;
}

}  // namespace bf::testing_support
