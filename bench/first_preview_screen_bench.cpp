// The navbar program's first preview as a user sees it, measured from outside: the real program
// is started as a process on the display of the environment (with the accessibility bridge on,
// on a D-Bus session of the benchmark's own with the accessibility bus running), the screen is
// read with XGetImage, and the time runs from the start-up template library appearing on the
// screen to the first picture of it that equals the picture it settles on (the whole movie in
// the preview). Arg 1 starts the program as a user does, with its splash; arg 0 without it, so
// the library opens at once. It also counts the distinct pictures the library showed before the
// whole movie (per start), and prints the machine's load average.
//   run like the other screen benchmarks: GDK_BACKEND=x11 xvfb-run -a -s "-screen 0 1280x1024x24"
//   build/bin/first_preview_screen_bench. WG_BENCH_SHOTS=<folder> keeps every distinct picture.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr char kLibraryTitle[] = "Template Library: Open Template";
// Every wait of the benchmark for the program ends when the thing happens, or after this.
constexpr auto kPatience = std::chrono::seconds(90);
// The picture the library settles on, showing a movie, has not changed for this long.
constexpr auto kSettled = std::chrono::seconds(3);

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double LoadAverage() {
  std::ifstream in("/proc/loadavg");
  double load = 0;
  in >> load;
  return load;
}

fs::path ProgramBeside(const char* name) {
  return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs a command line through the shell and returns its output.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) text.append(buf, n);
    pclose(p);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A D-Bus session of our own with the accessibility bus started on it, as the outside tests
// have it; the program's bridge joins it.
class BusSession {
 public:
  BusSession() {
    const std::string out = Output("dbus-daemon --session --fork --print-address=1 --print-pid=1");
    const size_t nl = out.find('\n');
    if (nl == std::string::npos) return;
    address_ = out.substr(0, nl);
    pid_ = std::atoi(out.c_str() + nl + 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    // The bus launcher of a session just ended may still hold the display's bus address while
    // it goes: ask again until this session's launcher answers.
    const auto until = Clock::now() + std::chrono::seconds(60);
    do {
      a11y_ = Output("gdbus call --session --timeout 60 --dest org.a11y.Bus --object-path /org/a11y/bus "
                     "--method org.a11y.Bus.GetAddress 2>/dev/null");
      if (ok()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    } while (Clock::now() < until);
  }
  ~BusSession() {
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  bool ok() const { return pid_ > 0 && a11y_.find("unix:") != std::string::npos; }

 private:
  std::string address_, a11y_;
  pid_t pid_ = 0;
};

struct Picture {
  Clock::time_point at;
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

// Pixels that differ by more than a little in any channel.
size_t Differing(const Picture& a, const Picture& b) {
  if (a.w != b.w || a.h != b.h) return a.px.size() + b.px.size();
  size_t n = 0;
  for (size_t i = 0; i < a.px.size(); ++i) {
    const uint32_t x = a.px[i], y = b.px[i];
    for (int s : {0, 8, 16})
      if (std::abs(int((x >> s) & 0xFF) - int((y >> s) & 0xFF)) > 6) {
        ++n;
        break;
      }
  }
  return n;
}

bool Same(const Picture& a, const Picture& b) { return Differing(a, b) * 1000 <= a.px.size(); }

// Whether `p` shows a movie in the library's preview: a movie draws its buttons in many colours
// (gradients, text), an empty or half-drawn preview in a few. The movie area is found from the
// library's layout, in dialog units of its 523 x 329 client area: the preview at (165, 7),
// 351 x 228, its movie area inset by 7 pixels and by the 30-pixel header.
bool ShowsMovie(const Picture& p) {
  const double ux = p.w / 523.0, uy = p.h / 329.0;
  const int left = int(165 * ux) + 10, top = int(7 * uy) + 40;
  const int right = int((165 + 351) * ux) - 10, bottom = int((7 + 228) * uy) - 10;
  std::vector<uint32_t> colours;
  for (int y = top; y < bottom && colours.size() < 24; ++y)
    for (int x = left; x < right && colours.size() < 24; ++x) {
      const uint32_t c = p.px[size_t(y) * size_t(p.w) + size_t(x)];
      if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
  return colours.size() >= 24;
}

void SavePicture(const Picture& p, const std::string& path) {
  // Binary PPM, for ImageMagick or the eye.
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << p.w << " " << p.h << "\n255\n";
  for (uint32_t c : p.px) {
    const char rgb[3] = {char((c >> 16) & 0xFF), char((c >> 8) & 0xFF), char(c & 0xFF)};
    out.write(rgb, 3);
  }
}

// Windows of the program come and go while they are looked at: such errors are no failure.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

class Screen {
 public:
  Screen() : dpy_(XOpenDisplay(nullptr)) { XSetErrorHandler(IgnoreXErrors); }
  ~Screen() {
    if (dpy_) XCloseDisplay(dpy_);
  }
  bool ok() const { return dpy_ != nullptr; }

  // The shown top-level window of process `pid` with the library's title, if any.
  std::optional<Window> Library(pid_t pid) {
    std::optional<Window> found;
    Search(DefaultRootWindow(dpy_), pid, 0, found);
    return found;
  }

  // The window's picture as the screen shows it.
  std::optional<Picture> Grab(Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy_, w, &a) || a.map_state != IsViewable) return std::nullopt;
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
    XImage* img = XGetImage(dpy_, DefaultRootWindow(dpy_), x, y, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!img) return std::nullopt;
    Picture p;
    p.at = Clock::now();
    p.w = a.width;
    p.h = a.height;
    p.px.resize(size_t(p.w) * size_t(p.h));
    for (int yy = 0; yy < p.h; ++yy) {
      const char* row = img->data + size_t(yy) * size_t(img->bytes_per_line);
      for (int xx = 0; xx < p.w; ++xx) {
        uint32_t c;
        if (img->bits_per_pixel == 32) std::memcpy(&c, row + 4 * xx, 4);
        else c = uint32_t(XGetPixel(img, xx, yy));
        p.px[size_t(yy) * size_t(p.w) + size_t(xx)] = c & 0xFFFFFF;
      }
    }
    XDestroyImage(img);
    return p;
  }

 private:
  void Search(Window w, pid_t pid, int depth, std::optional<Window>& found) {
    if (found || depth > 2) return;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy_, w, &root, &parent, &children, &n)) return;
    for (unsigned i = 0; i < n && !found; ++i) {
      if (IsLibrary(children[i], pid)) found = children[i];
      else Search(children[i], pid, depth + 1, found);
    }
    if (children) XFree(children);
  }

  bool IsLibrary(Window w, pid_t pid) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy_, w, &a) || a.map_state != IsViewable) return false;
    char* name = nullptr;
    const bool titled = XFetchName(dpy_, w, &name) && name && std::strcmp(name, kLibraryTitle) == 0;
    if (name) XFree(name);
    return titled && WindowPid(w) == pid;
  }

  long WindowPid(Window w) {
    const Atom prop = XInternAtom(dpy_, "_NET_WM_PID", True);
    if (prop == None) return -1;
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy_, w, prop, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success && data && n == 1)
      pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
  }

  Display* dpy_;
};

// One start of the program in its own folders (kept over the starts of one run, as a user's
// are: the web engine's caches stay warm after the first start).
pid_t StartProgram(const fs::path& home, bool splash) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  unsetenv("NO_AT_BRIDGE");
  setenv("GDK_BACKEND", "x11", 1);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  setenv("WG_MESSAGE_LOG", (home / "messages.log").c_str(), 1);
  if (splash) unsetenv("WG_NO_SPLASH");
  else setenv("WG_NO_SPLASH", "1", 1);
  if (FILE* f = std::freopen((home / "program.log").c_str(), "a", stdout)) dup2(fileno(f), 2);
  const std::string program = ProgramBeside("barsmith").string();
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

void EndProgram(pid_t pid) {
  kill(-pid, SIGTERM);
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() > end) {
      kill(-pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void BM_FirstPreviewFromOutside(benchmark::State& state) {
  const bool splash = state.range(0) != 0;
  Screen screen;
  BusSession bus;
  if (!screen.ok() || !bus.ok()) {
    state.SkipWithError("needs a display and dbus-daemon with the accessibility bus");
    return;
  }
  const fs::path home = fs::temp_directory_path() / ("bs_first_preview_" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home);
  const char* shots = std::getenv("WG_BENCH_SHOTS");
  std::vector<double> ms, appear, loads;
  int before = 0, start = 0;
  for (auto _ : state) {
    loads.push_back(LoadAverage());
    const auto t0 = Clock::now();
    const pid_t pid = StartProgram(home, splash);
    ++start;
    std::optional<Window> library;
    while (!(library = screen.Library(pid)) && Clock::now() - t0 < kPatience)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!library) {
      EndProgram(pid);
      state.SkipWithError("the template library did not appear");
      break;
    }
    const auto shown = Clock::now();
    appear.push_back(Ms(shown - t0));
    // Every distinct picture of the library until it settles.
    std::vector<Picture> seen;
    while (Clock::now() - shown < kPatience) {
      std::optional<Picture> p = screen.Grab(*library);
      if (!p) break;
      if (seen.empty() || !Same(seen.back(), *p)) seen.push_back(std::move(*p));
      if (Clock::now() - seen.back().at > kSettled && ShowsMovie(seen.back())) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    EndProgram(pid);
    if (seen.empty() || !ShowsMovie(seen.back())) {
      state.SkipWithError("the library's preview was never drawn");
      break;
    }
    const Picture& last = seen.back();
    size_t first = seen.size() - 1;
    while (first > 0 && Same(seen[first - 1], last)) --first;
    const double t = Ms(seen[first].at - shown);
    // Pictures the library showed before the whole movie (its first, undrawn, included).
    before += int(first);
    if (shots) {
      for (size_t i = 0; i < seen.size(); ++i)
        SavePicture(seen[i], std::string(shots) + "/start" + std::to_string(start) + "_" + std::to_string(i) + "_" +
                                 std::to_string(int(Ms(seen[i].at - shown))) + "ms.ppm");
    }
    state.SetIterationTime(t / 1000);
    ms.push_back(t);
  }
  fs::remove_all(home);
  if (ms.empty()) return;
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["median_ms"] = median(ms);
  state.counters["max_ms"] = *std::max_element(ms.begin(), ms.end());
  state.counters["min_ms"] = *std::min_element(ms.begin(), ms.end());
  state.counters["appear_ms"] = median(appear);
  state.counters["pictures_before"] = double(before) / double(ms.size());
  state.counters["load1"] = median(loads);
  char label[64];
  std::snprintf(label, sizeof label, "load average %.2f, %u cpus", LoadAverage(), std::thread::hardware_concurrency());
  state.SetLabel(label);
}
BENCHMARK(BM_FirstPreviewFromOutside)->Arg(1)->Arg(0)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
