#include "barsmith/movie/web_export.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "barsmith/movie/call_trace.h"
#include "barsmith/movie/htt_template.h"
#include "common/maker_settings.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/movie/st_base.h"
#include "common/atomic_file.h"

namespace barsmith {

namespace {

// Records a failed step in the result; returns ok.
bool Note(ExportResult& r, const char* text, bool ok) {
  if (!ok) {
    r.ok = false;
    r.failed.emplace_back(text);
  }
  return ok;
}

// One step of the export as a checked call whose failure is also kept in the result.
#define EXPORT_STEP(r, text, expr) Note((r), (text), CHECKED((text), (expr)))

// Makes the export folder with every missing folder above it. A folder that is already there is
// fine; a file of that name, or on the way, is not, and then the folders made for it are removed
// again, so a failed export leaves the disk as it was.
bool MakeFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> missing;  // the deepest first
  for (fs::path level = folder; !level.empty() && !fs::exists(fs::symlink_status(level, ec));
       level = level.parent_path()) {
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  fs::create_directories(folder, ec);
  if (!ec && fs::is_directory(folder, ec)) return true;
  const int e = ec ? ec.value() : ENOTDIR;
  for (const fs::path& level : missing) fs::remove(level, ec);  // only the empty folders made here
  errno = e;  // the report shows why the folder could not be made
  return false;
}

bool CopyFileAtomically(const std::string& from, const std::string& to) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (!in) return false;
  std::string data;
  char buf[16384];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, in)) > 0;) data.append(buf, got);
  const bool failed = std::ferror(in) != 0;
  std::fclose(in);
  return !failed && wg::WriteFileAtomically(to, data);
}

// One key of a template, the text of its checked call and its value.
struct KeyValue {
  const char* key;
  const char* check;
  std::string value;
};

// Loads a template from the data folder, places its keys in order and saves it to target.
// A template that cannot be loaded writes nothing: an empty page would only hide the failure.
bool WritePage(ExportResult& r, const char* loadCheck, const char* name,
               const std::vector<KeyValue>& keys, const char* saveCheck, const std::string& target) {
  HttTemplate tmp;
  if (!EXPORT_STEP(r, loadCheck, tmp.Load(StBase::GetDtaFolder(name)))) return false;
  for (const KeyValue& k : keys) EXPORT_STEP(r, k.check, tmp.Place(k.key, k.value) > 0);
  return EXPORT_STEP(r, saveCheck, tmp.Save(target));
}

}  // namespace

ExportResult ExportNavbar(Project& project, std::string_view folderText,
                          std::string_view exportName, int width, int height) {
  ExportResult r;
  const Project p = SanitisedProject(project);

  // The folder, without one trailing separator.
  std::string folder(folderText);
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  r.folder = folder;
  if (!EXPORT_STEP(r, "bres==TRUE||::GetLastError()==ERROR_ALREADY_EXISTS", MakeFolder(folder)))
    return r;  // nothing can be written; no file goes anywhere else

  const std::string name = ExportName(exportName);
  r.movie = folder + "/" + name + ".swf";
  r.page = folder + "/sample.html";
  r.script = folder + "/swf2007.js";
  r.readme = folder + "/readme.txt";

  EXPORT_STEP(r, "::CopyFile(StBase::GetDtaFolder(\"swfobject.js\"),js_file,FALSE)",
              CopyFileAtomically(StBase::GetDtaFolder("swfobject.js"), r.script));

  r.width = ClampExportSize(width);
  r.height = ClampExportSize(height);

  {
    SwfFile w;
    MovieResult movie = BuildMovie(project, w, r.movie, Twips::FromPixels(r.width),
                                   Twips::FromPixels(r.height), kNavbarMovie);
    w.CloseWriter();
    if (!movie.ok) {
      r.ok = false;
      r.message = movie.message;
      r.detail = movie.detail;
      return r;
    }
  }

  const Vector3 rgb = p.button.bclr.HSL2RGB();
  const std::string c1 = ToHtmlColor(rgb.x, rgb.y, rgb.z);
  const std::string w1 = std::to_string(r.width), h1 = std::to_string(r.height);
  const bool horizontal = p.bar.horiz != 0;
  const std::string w2 = std::to_string(SamplePageWidth(horizontal, r.width));

  // The links list: the bar's element on the sample page holds it (what a visitor without a
  // player sees), and the summary and the read-me show it. On the sample page it is placed last,
  // so that no key is looked for inside the user's labels.
  const std::string links = ExportLinksList(p.captions, p.links, wg::Maker().creditAddress);

  // The sample page.
  if (horizontal) {
    WritePage(r, "tmp.Load(StBase::GetDtaFolder(\"hspage.htt\"))", "hspage.htt",
              {{"HTT_H1", "tmp.Place(\"HTT_H1\",h)", h1},
               {"HTT_W1", "tmp.Place(\"HTT_W1\",w)", w1},
               {"HTT_W2", "tmp.Place(\"HTT_W2\",w2)", w2},
               {"HTT_C1", "tmp.Place(\"HTT_C1\",R,G,B)", c1},
               {"HTT_TTL", "tmp.Place(\"HTT_TTL\",name)", HtmlEscaped(name)},
               {"HTT_FILE", "tmp.Place(\"HTT_FILE\",\"html\")", "html"},
               {"HTT_LINKS", "tmp.Place(\"HTT_LINKS\",links)", links}},
              "tmp.Save(htm_file)", r.page);
  } else {
    WritePage(r, "tmp.Load(StBase::GetDtaFolder(\"vspage.htt\"))", "vspage.htt",
              {{"HTT_H1", "tmp.Place(\"HTT_H1\",h)", h1},
               {"HTT_W1", "tmp.Place(\"HTT_W1\",w)", w1},
               {"HTT_W2", "tmp.Place(\"HTT_W2\",w2)", w2},
               {"HTT_W3", "tmp.Place(\"HTT_W3\",w3)",
                std::to_string(SampleContentWidth(false, r.width))},
               {"HTT_C1", "tmp.Place(\"HTT_C1\",R,G,B)", c1},
               {"HTT_C2", "tmp.Place(\"HTT_C2\",R2,G2,B2)", SideColumnColor(rgb.x, rgb.y, rgb.z)},
               {"HTT_TTL", "tmp.Place(\"HTT_TTL\",name)", HtmlEscaped(name)},
               {"HTT_FILE", "tmp.Place(\"HTT_FILE\",\"html\")", "html"},
               {"HTT_LINKS", "tmp.Place(\"HTT_LINKS\",links)", links}},
              "tmp.Save(htm_file)", r.page);
  }

  // The summary page in the data folder, which the export dialog shows.
  const std::string summary = StBase::GetDtaFolder("expage.html");
  if (WritePage(r, "tmp.Load(StBase::GetDtaFolder(\"expage.htt\"))", "expage.htt",
                {{"HTT_OUTD", "tmp.Place(\"HTT_OUTD\",outd)", HtmlEscaped(folder)},
                 {"HTT_TTL", "tmp.Place(\"HTT_TTL\",name)", HtmlEscaped(name)},
                 {"HTT_W1", "tmp.Place(\"HTT_W1\",w)", w1},
                 {"HTT_H1", "tmp.Place(\"HTT_H1\",h)", h1},
                 {"HTT_C1", "tmp.Place(\"HTT_C1\",R,G,B)", c1},
                 {"HTT_LINKS", "tmp.Place(\"HTT_LINKS\",links)", links},
                 {"HTT_FILE", "tmp.Place(\"HTT_FILE\",\"html\")", "html"}},
                "tmp.Save(StBase::GetDtaFolder(\"expage.html\"))", summary))
    r.summary = summary;

  // The read-me: plain text, so the folder and the name go in as they are; the links list is
  // HTML to paste into a page.
  WritePage(r, "tmp.Load(StBase::GetDtaFolder(\"rmfile.htt\"))", "rmfile.htt",
            {{"HTT_OUTD", "tmp.Place(\"HTT_OUTD\",outd)", folder},
             {"HTT_TTL", "tmp.Place(\"HTT_TTL\",name)", name},
             {"HTT_W1", "tmp.Place(\"HTT_W1\",w)", w1},
             {"HTT_H1", "tmp.Place(\"HTT_H1\",h)", h1},
             {"HTT_C1", "tmp.Place(\"HTT_C1\",R,G,B)", c1},
             {"HTT_LINKS", "tmp.Place(\"HTT_LINKS\",links)", links},
             {"HTT_FILE", "tmp.Place(\"HTT_FILE\",\"\")", ""}},
            "tmp.Save(txt_file)", r.readme);
  return r;
}

}  // namespace barsmith
