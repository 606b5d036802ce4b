// A save that fails midway or cannot start leaves no partial or temporary file and keeps an
// existing file whole; new files get mode 0666 under the umask.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "btnforge/images/raster_image.h"
#include "btnforge/images/test_support.h"

namespace bf {
namespace {

using testing_support::ReadBytes;
using testing_support::ScratchDir;

RasterImage Picture(ImageType type) {
  // The icon is 250 pixels a side at 8 bits, the others 300 at 24 bits. Random pixels compress
  // poorly, which keeps the files above the 8192-byte limit used below.
  const bool indexed = type == ImageType::Ico;
  RasterImage im(indexed ? 250 : 300, indexed ? 250 : 300, indexed ? 8 : 24, type);
  std::mt19937 rng(5);
  for (int y = 0; y < im.Height(); ++y)
    for (int x = 0; x < im.Width(); ++x) {
      if (indexed) {
        im.PutIndex(x, y, int(rng() & 0xFF));
      } else {
        im.PutColor(x, y, rng() & 0xFFFFFF);
      }
    }
  return im;
}

// Runs fn in a child process (so limits and identities stay there); true when it exits 0.
template <class Fn>
bool InChild(Fn fn) {
  const pid_t pid = fork();
  // _exit skips the exit handlers and destructors the child inherited, so the parent's cleanup is
  // not run twice.
  if (pid == 0) _exit(fn() ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal counts as false too, so a crash cannot pass for a refused save.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const ImageType kWritten[] = {ImageType::Bmp, ImageType::Tga, ImageType::Ico, ImageType::Png,
                              ImageType::Jpeg};

TEST(SaveFailure, FullDiskMidwayKeepsTheOldFile) {
  ScratchDir dir;
  const std::vector<uint8_t> old(100, 42);
  for (ImageType t : kWritten) {
    const std::string path = dir.File("x" + std::to_string(int(t)));
    testing_support::WriteBytes(path, old);
    const bool refused = InChild([&] {
      // A write past the limit raises SIGXFSZ, which would end the child; when it is ignored, the
      // write fails with EFBIG and Save has to report it.
      signal(SIGXFSZ, SIG_IGN);
      rlimit lim{8192, 8192};
      setrlimit(RLIMIT_FSIZE, &lim);
      RasterImage im = Picture(t);
      return !im.Save(path, t);
    });
    EXPECT_TRUE(refused) << int(t);
    EXPECT_EQ(ReadBytes(path), old) << int(t);
  }
  EXPECT_EQ(dir.Entries().size(), std::size(kWritten)) << "no temporary file left";
}

TEST(SaveFailure, UnwritableFolder) {
  ScratchDir dir;
  RasterImage im(4, 4, 24, ImageType::Png);
  im.SetErrorText("before");
  EXPECT_FALSE(im.Save(dir.File("missing/x.png"), ImageType::Png));
  EXPECT_EQ(im.ErrorText(), "before") << "a failed open leaves the text alone";
  testing_support::WriteBytes(dir.File("plain"), {1});
  EXPECT_FALSE(im.Save(dir.File("plain/x.png"), ImageType::Png));

  // A folder without write permission, seen by an unprivileged user.
  const std::string ro = dir.File("ro");
  ASSERT_EQ(mkdir(ro.c_str(), 0755), 0);
  testing_support::WriteBytes(ro + "/keep.png", {7, 7});
  // The child may switch to another user, who must be able to pass through the scratch folder.
  chmod(dir.Path().c_str(), 0755);
  ASSERT_EQ(chmod(ro.c_str(), 0555), 0);
  const bool refused = InChild([&] {
    if (geteuid() == 0) {
      // Root is not held back by the permission bits, so the child gives up that identity. The
      // group goes first, because after setuid it could no longer be changed.
      const passwd* nobody = getpwnam("nobody");
      if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return false;
    }
    RasterImage pic(4, 4, 24, ImageType::Png);
    return !pic.Save(ro + "/keep.png", ImageType::Png) && !pic.Save(ro + "/new.png", ImageType::Png);
  });
  chmod(ro.c_str(), 0755);
  EXPECT_TRUE(refused);
  EXPECT_EQ(ReadBytes(ro + "/keep.png"), (std::vector<uint8_t>{7, 7}));
  EXPECT_FALSE(std::filesystem::exists(ro + "/new.png"));
}

TEST(SaveFailure, ReplacesAndCreatesWithUmaskMode) {
  ScratchDir dir;
  for (mode_t mask : {mode_t{022}, mode_t{0}, mode_t{027}}) {
    const std::string path = dir.File("m" + std::to_string(mask) + ".bmp");
    testing_support::WriteBytes(path, {1, 2, 3});
    // The old mode 0600 must not carry over: rename puts a new file in place of the old one.
    chmod(path.c_str(), 0600);
    const mode_t before = umask(mask);
    RasterImage im(2, 2, 24, ImageType::Bmp);
    const bool ok = im.Save(path, ImageType::Bmp);
    // Restored before the assertion, which could leave the test early and pass the mask on to
    // later tests.
    umask(before);
    ASSERT_TRUE(ok);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    // 14 + 40 bytes of headers and two rows of 6 bytes padded to 8 give 70.
    EXPECT_EQ(st.st_size, 70);
  }
}

}  // namespace
}  // namespace bf
