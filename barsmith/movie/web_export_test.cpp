/*
 * Tests the web export in two layers: the value rules as plain calls, then whole exports on disk.
 * The fixture gives a test its own copy of the library as data folder, so a test may delete or
 * rewrite templates, and the summary page written there belongs to that test alone. A
 * RecordingErrorDlg made before ExportNavbar gathers the reports of failed checks, including those
 * of nested calls, while ExportResult::failed holds just the export's own steps. The failure tests
 * compare both lists with the files that are left in the folders.
 */
#include "barsmith/movie/web_export.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "common/maker_settings.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/recording_error_dlg.h"
#include "barsmith/movie/st_base.h"

namespace fs = std::filesystem;
using namespace barsmith;

namespace {

// Binary mode keeps "\r\n" and the movie's bytes as they are. A file that cannot be opened reads
// as "", so a check that some text is absent also passes on a missing file and needs a positive
// check beside it.
std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A set, because directory iteration has no fixed order. Comparing the whole set also catches
// files that should not be there, such as a temporary left behind. The iterator throws when the
// folder is missing.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The line a report names as failed.
std::string FailedLine(const std::string& report) {
  // Cuts out what stands between the head and the next "\r\n": "Error in line:
  // tmp.Save(txt_file)\r\n" gives "tmp.Save(txt_file)". With no line end after it the rest of the
  // report is returned, with no head an empty string.
  const std::string head = "Error in line: ";
  size_t at = report.find(head);
  if (at == std::string::npos) return "";
  at += head.size();
  return report.substr(at, report.find("\r\n", at) - at);
}

// A scratch folder with a data folder holding the shipped library, and an export folder path.
class WebExport : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes that run side by side out of each
    // other's folders.
    root_ = fs::temp_directory_path() / ("webexport_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown may have left a folder of the same name, and its files would
    // show up in the exact file sets.
    fs::remove_all(root_);
    // Without the variable the source tree is looked for two levels above the working directory.
    const char* src = std::getenv("WG_SOURCE_DIR");
    const fs::path lib = fs::path(src ? src : "../..") / "data" / "lib";
    // The copy below makes just the last level of its target, so the root has to exist first.
    fs::create_directories(root_);
    fs::copy(lib, data(), fs::copy_options::recursive);
    // The folders are static state of StBase and stay set after the test; each fixture test points
    // them at its own root here before it exports.
    StBase::SetFolders(data().string(), (root_ / "docs").string());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path data() const { return root_ / "data"; }
  fs::path out() const { return root_ / "out"; }

  // A horizontal bar of three labels, two links, on a white background.
  static Project Bar() {
    Project p;
    p.NewProject();
    // Set after NewProject, which starts a project as a vertical bar.
    p.bar.horiz = 1;
    p.captions = "Home\r\nNews\r\nContact";
    // One line fewer than the captions, so "Contact" has no address and must not appear in any
    // links list.
    p.links = "https://example.com/home\r\nhttps://example.com/news";
    return p;
  }

  fs::path root_;
};

TEST(WebExportValues, NameSizeWidthsAndColours) {
  // Characters outside the allowed set are dropped, not replaced. "../.." therefore leaves nothing
  // and becomes "untitled", so a title cannot lead out of the export folder, and both UTF-8 bytes
  // of the accented letter go.
  struct {
    const char* title;
    const char* name;
  } names[] = {{"My Bar 2.0: Final", "mybar20final"},
               {"", "untitled"},
               {"../..", "untitled"},
               {"a<b&\"c'/d\\e", "abcde"},
               {"Top_Menu-v1", "top_menu-v1"},
               {"Caf\xC3\xA9 \t\x01", "caf"}};
  for (const auto& n : names) EXPECT_EQ(ExportName(n.title), n.name) << n.title;

  // Both edges are inside the range: 10 and 10000 stay. One above the top does not stop at 10000
  // but falls back to 1000.
  EXPECT_EQ(ClampExportSize(5), 10);
  EXPECT_EQ(ClampExportSize(-40), 10);
  EXPECT_EQ(ClampExportSize(10), 10);
  EXPECT_EQ(ClampExportSize(10000), 10000);
  EXPECT_EQ(ClampExportSize(10001), 1000);
  EXPECT_EQ(ClampExportSize(20000), 1000);

  // A horizontal bar's page is at least 600 wide. The vertical values fit a page of twice the
  // movie's width, at least 800, with the rest left for the content: 500 gives 1000 and 500, 300
  // gives 800 and 500. At 400 the two rules meet.
  EXPECT_EQ(SamplePageWidth(true, 450), 600);
  EXPECT_EQ(SamplePageWidth(true, 700), 700);
  EXPECT_EQ(SamplePageWidth(false, 300), 800);
  EXPECT_EQ(SampleContentWidth(false, 300), 500);
  EXPECT_EQ(SamplePageWidth(false, 500), 1000);
  EXPECT_EQ(SampleContentWidth(false, 500), 500);
  EXPECT_EQ(SamplePageWidth(false, 399), 800);
  EXPECT_EQ(SamplePageWidth(false, 400), 800);

  // The mean of the channels decides, not the darkest one: blue at 0.86 still gives the grey. A
  // mean of 0.9 already counts as nearly white, while 1, 1, 0.6 has a mean of about 0.87 and keeps
  // its own colour (0.6 x 255 = 153, hex 99).
  EXPECT_EQ(SideColumnColor(1, 1, 1), "#E5E5E5");
  EXPECT_EQ(SideColumnColor(0.95f, 0.9f, 0.86f), "#E5E5E5");  // mean 0.903
  EXPECT_EQ(SideColumnColor(0.9f, 0.9f, 0.9f), "#E5E5E5");
  EXPECT_EQ(SideColumnColor(1, 1, 0.6f), "#FFFF99");
}

TEST(WebExportValues, LinksList) {
  const std::string credit = "<a href=\"https://credit.example/\">Kestrel! Buttons</a>";
  // Captions end their lines with "\r\n" here and links with "\n", so both line ends have to be
  // understood. The blank line and "Contact" have no address and make no anchor.
  EXPECT_EQ(ExportLinksList("Home\r\nNews\r\n\r\nContact\r\n", "/a.html\n/b.html", "https://credit.example/"),
            "<a href=\"/a.html\">Home</a>|<a href=\"/b.html\">News</a>|" + credit);
  EXPECT_EQ(ExportLinksList("", "/a.html", "https://credit.example/"), credit);
  EXPECT_EQ(ExportLinksList("Home", "", "https://credit.example/"), credit);
  // The quote in the address would end the href attribute early if it went in raw, so the address
  // is escaped as well as the label.
  EXPECT_EQ(ExportLinksList("<b>&\"Q'", "https://x.example/?a=1&b=\"2\"><script>", "https://credit.example/"),
            "<a href=\"https://x.example/?a=1&amp;b=&quot;2&quot;&gt;&lt;script&gt;\">"
            "&lt;b&gt;&amp;&quot;Q&#39;</a>|" + credit);
  // At most 99 pairs before the credit entry.
  std::string many;
  // The same 120 lines serve as labels and as addresses. 99 pairs and the credit entry are 100
  // entries, joined by 99 bars; counting from x0, the last label kept is x98.
  for (int i = 0; i < 120; ++i) many += "x" + std::to_string(i) + "\n";
  const std::string list = ExportLinksList(many, many, "c");
  EXPECT_EQ(std::count(list.begin(), list.end(), '|'), 99);
  EXPECT_TRUE(Contains(list, ">x98</a>|<a href=\"c\">"));
}

TEST_F(WebExport, WritesTheFileSetWithTheProjectsValues) {
  RecordingErrorDlg dlg;
  Project p = Bar();
  // The folder is given with a trailing separator, yet the paths in the result must come out
  // without a doubled one.
  ExportResult r = ExportNavbar(p, out().string() + "/", "Main Menu", 450, 50);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(dlg.reports.empty()) << (dlg.reports.empty() ? "" : dlg.reports[0]);
  EXPECT_EQ(Names(out()), (std::set<std::string>{"mainmenu.swf", "swf2007.js", "sample.html", "readme.txt"}));
  EXPECT_EQ(r.movie, (out() / "mainmenu.swf").string());
  EXPECT_EQ(r.summary, (data() / "expage.html").string());
  EXPECT_EQ(Slurp(out() / "swf2007.js"), Slurp(data() / "swfobject.js"));
  // The project gets the bar's own width, 390, although the movie was exported 450 wide: the
  // export size is not written back.
  EXPECT_EQ(p.nbsx, 390);  // the movie build updated the project
  EXPECT_EQ(p.nbsy, 50);

  // The movie is the bar at the export size.
  Project same = Bar();
  // Built from a fresh project, since the export has already updated the computed fields of p. The
  // file must match this build byte for byte; EXPECT_TRUE keeps binary data out of the failure
  // message.
  std::vector<uint8_t> movie = BuildMovieBytes(same, Twips::FromPixels(450), Twips::FromPixels(50), kNavbarMovie);
  const std::string written = Slurp(out() / "mainmenu.swf");
  EXPECT_TRUE(written == std::string(movie.begin(), movie.end()));
  // A compressed SWF starts with "CWS", followed by the version byte, here 8.
  EXPECT_EQ(written.substr(0, 4), std::string("CWS\x08", 4));

  const std::string page = Slurp(out() / "sample.html");
  const std::string summary = Slurp(data() / "expage.html");
  const std::string readme = Slurp(out() / "readme.txt");
  // A key still standing in a page would mean that its template asks for a value the export does
  // not place.
  for (const std::string* text : {&page, &summary, &readme}) EXPECT_FALSE(Contains(*text, "HTT_"));
  EXPECT_TRUE(Contains(page, "\"mainmenu.swf\", \"navbar\", \"450\", \"50\""));
  EXPECT_TRUE(Contains(page, "width: 600px"));  // HTT_W2
  EXPECT_TRUE(Contains(page, "bgcolor: \"#FFFFFF\""));
  EXPECT_TRUE(Contains(page, "(html)"));
  const std::string links =
      "<a href=\"https://example.com/home\">Home</a>|<a href=\"https://example.com/news\">News</a>|"
      "<a href=\"" + wg::Maker().creditAddress + "\">Kestrel! Buttons</a>";
  for (const std::string* text : {&summary, &readme}) {
    EXPECT_TRUE(Contains(*text, out().string())) << *text;
    EXPECT_TRUE(Contains(*text, "mainmenu.swf"));
    EXPECT_TRUE(Contains(*text, "450 x 50"));
    EXPECT_TRUE(Contains(*text, "#FFFFFF"));
  }
  // The sample page's bar element holds the list the read-me tells the user to paste.
  for (const std::string* text : {&summary, &readme, &page}) EXPECT_TRUE(Contains(*text, links)) << *text;
  EXPECT_TRUE(Contains(page, "<div id=\"navbar\">" + links + "</div>"));
  // HTT_FILE is placed as an empty text in the read-me, so the file must end with this sentence of
  // 35 characters, line end included. A shorter file would make substr throw.
  EXPECT_EQ(readme.substr(readme.size() - 35), "sample.html shows a complete page.\n");  // HTT_FILE gone

  // Without the trailing separator the same files come out again.
  const std::string before = Slurp(out() / "sample.html");
  // The second run meets its own files and replaces them; the same set of names shows that nothing
  // was written beside them.
  r = ExportNavbar(p, out().string(), "Main Menu", 450, 50);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(Names(out()), (std::set<std::string>{"mainmenu.swf", "swf2007.js", "sample.html", "readme.txt"}));
  EXPECT_EQ(Slurp(out() / "sample.html"), before);
}

TEST_F(WebExport, VerticalDefaultProject) {
  RecordingErrorDlg dlg;
  Project p;
  p.NewProject();  // vertical, white, "Your Text" linking to the maker's address
  // An empty name and two sizes out of range in one call: "untitled", 5 raised to 10 and 20000
  // brought to 1000.
  ExportResult r = ExportNavbar(p, out().string(), "", 5, 20000);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(dlg.reports.empty());
  EXPECT_EQ(r.width, 10);
  EXPECT_EQ(r.height, 1000);
  EXPECT_TRUE(fs::exists(out() / "untitled.swf"));
  const std::string page = Slurp(out() / "sample.html");
  // The movie is 10 wide after the size rule, so the page has its least width of 800 and the
  // content gets 800 - 10 = 790.
  EXPECT_TRUE(Contains(page, "width: 800px"));     // HTT_W2
  EXPECT_TRUE(Contains(page, "width: 790px"));     // HTT_W3
  EXPECT_TRUE(Contains(page, "background: #E5E5E5"));  // HTT_C2
  EXPECT_TRUE(Contains(page, "bgcolor: \"#FFFFFF\""));
  const std::string links = "<a href=\"" + wg::Maker().webAddress + "\">Your Text</a>|<a href=\"" +
                            wg::Maker().creditAddress + "\">Kestrel! Buttons</a>";
  EXPECT_TRUE(Contains(Slurp(data() / "expage.html"), links));
  EXPECT_TRUE(Contains(page, "<div id=\"navbar\">" + links + "</div>"));
}

TEST_F(WebExport, TextIsEscapedInPagesAndRawInTheReadMe) {
  RecordingErrorDlg dlg;
  Project p = Bar();
  // The second label is itself the name of a template key. On the sample page the links are placed
  // last, so it must survive as text.
  p.captions = "Tom & \"Jerry\" <b>\r\nHTT_FILE";
  p.links = "https://example.com/?a=1&b='2'\r\nhttps://example.com/f";
  const fs::path folder = root_ / "a&b <c> \"d\"";
  ExportResult r = ExportNavbar(p, folder.string(), "Tom & \"Jerry\" <b>", 300, 60);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(fs::exists(folder / "tomjerryb.swf"));
  const std::string summary = Slurp(data() / "expage.html");
  EXPECT_TRUE(Contains(summary, "a&amp;b &lt;c&gt; &quot;d&quot;"));
  EXPECT_TRUE(Contains(summary, "<a href=\"https://example.com/?a=1&amp;b=&#39;2&#39;\">"
                                "Tom &amp; &quot;Jerry&quot; &lt;b&gt;</a>"));
  // No raw tag may come from either source: the label is escaped, and the title has lost its
  // brackets in ExportName.
  EXPECT_FALSE(Contains(summary, "<b>"));
  EXPECT_FALSE(Contains(summary, "a&b"));
  const std::string readme = Slurp(folder / "readme.txt");
  EXPECT_TRUE(Contains(readme, folder.string()));  // plain text: the folder as typed
  EXPECT_TRUE(Contains(readme, "Tom &amp; &quot;Jerry&quot; &lt;b&gt;</a>"));  // HTML to paste
  const std::string page = Slurp(folder / "sample.html");
  EXPECT_TRUE(Contains(page, "Tom &amp; &quot;Jerry&quot; &lt;b&gt;</a>"));
  EXPECT_TRUE(Contains(page, ">HTT_FILE</a>"));  // a label is no key
}

TEST_F(WebExport, MissingFoldersAreMadeAtAnyDepth) {
  for (const fs::path& folder : {root_ / "one", root_ / "two" / "levels", root_ / "three" / "more" / "levels"}) {
    // A new recorder for each folder, so that a report from one round is not counted in the next.
    RecordingErrorDlg dlg;
    Project p = Bar();
    ExportResult r = ExportNavbar(p, folder.string() + "/", "bar", 300, 60);
    EXPECT_TRUE(r.ok) << folder;
    EXPECT_TRUE(dlg.reports.empty()) << folder;
    EXPECT_EQ(Names(folder), (std::set<std::string>{"bar.swf", "readme.txt", "sample.html", "swf2007.js"})) << folder;
  }
}

TEST_F(WebExport, UnusableFolderWritesNothingAndMakesNothing) {
  fs::create_directories(root_ / "plain");
  std::ofstream(root_ / "plain" / "file") << "x";
  const std::string tooLong(300, 'n');  // no file system takes a name this long
  // Four ways to fail: a file where the folder should be, a file on the way to it, a last level
  // that fails after "new" and "deeper" could be made, and an empty path.
  for (const fs::path& folder : {root_ / "plain" / "file", root_ / "plain" / "file" / "below",
                                 root_ / "plain" / "new" / "deeper" / tooLong, fs::path()}) {
    RecordingErrorDlg dlg;
    Project p = Bar();
    ExportResult r = ExportNavbar(p, folder.string(), "bar", 300, 60);
    EXPECT_FALSE(r.ok);
    // ASSERT, because the next line reads the first report and must not run on an empty list.
    ASSERT_EQ(dlg.reports.size(), 1u) << folder;
    EXPECT_EQ(FailedLine(dlg.reports[0]), "bres==TRUE||::GetLastError()==ERROR_ALREADY_EXISTS");
    EXPECT_EQ(r.failed, std::vector<std::string>{"bres==TRUE||::GetLastError()==ERROR_ALREADY_EXISTS"});
    EXPECT_FALSE(fs::exists(data() / "expage.html"));
    EXPECT_EQ(Names(root_ / "plain"), std::set<std::string>{"file"}) << folder;  // the folders made on the way are gone
  }
}

TEST_F(WebExport, UnwritableFolderStopsAtTheMovie) {
  // A folder that exists but takes no files, even for the superuser.
  RecordingErrorDlg dlg;
  Project p = Bar();
  ExportResult r = ExportNavbar(p, "/proc", "bar", 300, 60);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Internal application error.");
  // One report for two failures: the copy of the loader is a checked step and the export goes on
  // after it, while the failed movie comes back through message and ends the export.
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_EQ(FailedLine(dlg.reports[0]), "::CopyFile(StBase::GetDtaFolder(\"swfobject.js\"),js_file,FALSE)");
  EXPECT_FALSE(fs::exists("/proc/bar.swf"));
  EXPECT_FALSE(fs::exists(data() / "expage.html"));  // the steps after the movie did not run
}

TEST_F(WebExport, MissingTemplateOrKeyIsReportedAndTheRestIsWritten) {
  // Bar() is horizontal, so this is the page template the export will ask for.
  fs::remove(data() / "hspage.htt");
  {
    std::ofstream f(data() / "rmfile.htt");  // a read-me template that lacks HTT_LINKS
    f << "HTT_OUTD HTT_TTL HTT_W1 HTT_H1 HTT_C1 HTT_FILE";
  }
  RecordingErrorDlg dlg;
  Project p = Bar();
  ExportResult r = ExportNavbar(p, out().string(), "bar", 390, 50);
  EXPECT_FALSE(r.ok);
  std::vector<std::string> lines;
  for (const std::string& report : dlg.reports) lines.push_back(FailedLine(report));
  // Three reports but two failed steps: the file open inside Load is a check of its own and
  // reports first, then the Load step around it fails too.
  EXPECT_EQ(lines, (std::vector<std::string>{"file.Open(path,CFile::modeRead)",
                                             "tmp.Load(StBase::GetDtaFolder(\"hspage.htt\"))",
                                             "tmp.Place(\"HTT_LINKS\",links)"}));
  // The open failure is reported inside the export's own checked call.
  EXPECT_TRUE(Contains(dlg.reports[0], "Error sequence: tmp.Load(StBase::GetDtaFolder(\"hspage.htt\")) -> "
                                       "file.Open(path,CFile::modeRead)\r\n"));
  EXPECT_EQ(r.failed, (std::vector<std::string>{"tmp.Load(StBase::GetDtaFolder(\"hspage.htt\"))",
                                                "tmp.Place(\"HTT_LINKS\",links)"}));
  // No empty sample page; everything else is there.
  EXPECT_EQ(Names(out()), (std::set<std::string>{"bar.swf", "swf2007.js", "readme.txt"}));
  // The template's keys replaced in place; the space at the end stood before HTT_FILE, which
  // became empty. HTT_LINKS was not found, so no list appears.
  EXPECT_EQ(Slurp(out() / "readme.txt"), out().string() + " bar 390 50 #FFFFFF ");
  EXPECT_TRUE(fs::exists(data() / "expage.html"));
}

TEST_F(WebExport, FullDiskLeavesNoHalfWrittenMovie) {
  fs::create_directories(out());
  std::ofstream(out() / "bar.swf") << "the previous movie";
  RecordingErrorDlg dlg;
  Project p = Bar();
  // Writes beyond half the movie's size fail as on a full disk.
  Project same = Bar();
  // Measured on a second project, so that p goes into the export untouched.
  const size_t movieSize = BuildMovieBytes(same, Twips::FromPixels(390), Twips::FromPixels(50), kNavbarMovie).size();
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit tight = old;
  // The limit holds for any file this process writes. The copy of the loader runs into it as well,
  // which is the one report expected below.
  tight.rlim_cur = movieSize / 2;
  // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, the write
  // just returns an error, as on a full disk.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  // Limit and handler are put back before the results are checked, so that neither later tests nor
  // the test's own output run under the limit.
  ExportResult r = ExportNavbar(p, out().string(), "bar", 390, 50);
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Internal application error.");
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_EQ(FailedLine(dlg.reports[0]), "::CopyFile(StBase::GetDtaFolder(\"swfobject.js\"),js_file,FALSE)");
  EXPECT_EQ(Names(out()), std::set<std::string>{"bar.swf"});  // no temporaries, no loader
  // The new movie failed under its temporary name and was never renamed, so the old file keeps its
  // content.
  EXPECT_TRUE(Slurp(out() / "bar.swf") == "the previous movie");
}

}  // namespace
