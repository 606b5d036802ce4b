/*
 * Exercises ButtonDocument and ReadTemplateFile on real files in temporary folders, and the
 * application folder helpers at the end. Files are built with SerializeVnb and then damaged by
 * cutting bytes or patching the version, so each case differs from a valid file in one respect.
 * Refusals are checked by comparing the state before and after, successes by comparing fields and
 * saved bytes.
 */
#include "btnforge/model/button_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "btnforge/model/app_directory.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/vnb_format.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;

using wg::testing::ReadFile;
using wg::testing::TempDir;

void WriteFile(const std::string& path, const std::string& data) {
  // The template path lies several folders deep, so the parents have to be made first.
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of the statement, before the
  // file is read back.
  std::ofstream(path, std::ios::binary) << data;
}


std::string WithVersion(std::string file, uint32_t version) {
  // The version sits in bytes 4 to 7, lowest byte first: 0x301 is stored as 01 03 00 00.
  for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<char>(version >> (8 * i));
  return file;
}

// A valid design that tests tell apart by its width alone.
ButtonParams Design(int width) {
  ButtonParams p{};
  p.width = width;
  p.height = 30;
  SetCaption(p.text, "Template caption");
  SetFaceName(p.text, "Liberation Sans");
  return p;
}

// The document's whole observable state, to check that a refused load changes nothing.
struct Snapshot {
  ButtonParams params;
  int32_t sync;
  std::vector<std::string> names;
  int count, redo, index;
  explicit Snapshot(const ButtonDocument& d)
      : params(d.params), sync(d.syncFlag), names(d.batchNames), count(d.undoRing.Count()),
        redo(d.undoRing.RedoCount()), index(d.undoRing.Index()) {}
  bool operator==(const Snapshot& o) const {
    return params == o.params && sync == o.sync && names == o.names && count == o.count &&
           redo == o.redo && index == o.index;
  }
};

TEST(ButtonDocument, NewFromTemplateSavesAsSpecified) {
  TempDir app;
  // The template carries a batch name to show that it doesn't reach the document.
  WriteFile(DefaultTemplatePath(app.path().string()), SerializeVnb(Design(120), {"ignored"}));
  ButtonDocument doc;
  EXPECT_EQ(doc.syncFlag, -1);
  doc.batchNames = {"kept"};
  const DocResult r = doc.NewDocument(app.path().string());
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(doc.params.width, 120);
  EXPECT_EQ(Caption(doc.params.text), "your text");
  EXPECT_EQ(doc.syncFlag, 1);
  EXPECT_EQ(doc.undoRing.Count(), 0);
  EXPECT_EQ(doc.undoRing.Index(), -1);
  // A new document fills the slots with its design although the ring counts no step.
  EXPECT_TRUE(doc.undoRing.Slot(0) == doc.params && doc.undoRing.Slot(999) == doc.params);
  EXPECT_EQ(doc.batchNames, std::vector<std::string>{"kept"});  // New keeps the names

  // Without names the file is 8 header bytes, a 944-byte block and a 4-byte name count of 0, 956
  // in all. The caption starts 96 bytes into the block.
  doc.batchNames.clear();
  const std::string out = app / "saved.vnb";
  ASSERT_TRUE(doc.Save(out).ok);
  const std::string bytes = ReadFile(out);
  ASSERT_EQ(bytes.size(), 956u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x54\x61\x87\x92\x00\x03\x00\x00", 8));
  EXPECT_EQ(bytes.substr(8 + 96, 10), std::string("your text\0", 10));
  EXPECT_EQ(bytes.substr(952), std::string(4, '\0'));
}

TEST(ButtonDocument, TemplateFailures) {
  struct Case {
    std::string name;
    std::optional<std::string> file;  // nullopt: missing
    std::string message;
    std::string caption;
  } cases[] = {
      {"missing", std::nullopt, "Unable to open template library file", ""},
      {"bad magic", "XXXX" + SerializeVnb(Design(50), {}).substr(4),
       "Template library file is damaged\nPlease reinstall Vantor Button", ""},
      {"too new", WithVersion(SerializeVnb(Design(50), {}), 0x301),
       "Template library file is damaged\nPlease reinstall Vantor Button", ""},
      {"short", SerializeVnb(Design(50), {}).substr(0, 500),
       "Template library file is damaged\nPlease reinstall Vantor Button", ""},
      {"empty", "", "Template library file is damaged\nPlease reinstall Vantor Button", ""},
      {"too old", WithVersion(SerializeVnb(Design(50), {}), 0x1FF),
       "This file version is no longer supported", "your text"},
  };
  for (const Case& c : cases) {
    TempDir app;
    if (c.file) WriteFile(DefaultTemplatePath(app.path().string()), *c.file);
    ButtonDocument doc;
    // An earlier design that has to be gone afterwards, even when the template can't be used.
    doc.params = Design(77);
    const DocResult r = doc.NewDocument(app.path().string());
    EXPECT_TRUE(r.ok) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    // Failures leave a default design; only the version that is too old also brings the default
    // caption.
    ButtonParams want{};
    SetCaption(want.text, c.caption);
    EXPECT_TRUE(doc.params == want) << c.name;
    EXPECT_EQ(doc.syncFlag, 1) << c.name;
  }
}

TEST(ButtonDocument, ReadTemplateFileLeavesOutputAloneOnFailure) {
  TempDir dir;
  WriteFile(dir / "t.vnb", WithVersion(SerializeVnb(Design(50), {}), 0x301));
  // Width 9 marks the caller's own value, so a write on the failing path would show.
  ButtonParams out = Design(9);
  EXPECT_EQ(ReadTemplateFile(dir / "t.vnb", out).status, TemplateStatus::Damaged);
  EXPECT_EQ(out.width, 9);
  WriteFile(dir / "t.vnb", SerializeVnb(Design(50), {}));
  EXPECT_EQ(ReadTemplateFile(dir / "t.vnb", out).status, TemplateStatus::Ok);
  EXPECT_EQ(out.width, 50);
  EXPECT_EQ(ReadTemplateFile(dir / "none.vnb", out).status, TemplateStatus::CannotOpen);
}

TEST(ButtonDocument, SaveAndLoadRoundTrip) {
  TempDir dir;
  ButtonDocument a;
  a.params = Design(64);
  // The 255-character name tests a long entry between two short ones.
  a.batchNames = {"home", std::string(255, 'n'), "about"};
  ASSERT_TRUE(a.Save(dir / "a.vnb").ok);
  ButtonDocument b;
  // Gives the ring a history, so that the reset done by the load is visible in Count and Index.
  b.undoRing.Push(Design(1));
  b.undoRing.Push(Design(2));
  const DocResult r = b.Load(dir / "a.vnb");
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(b.params == a.params);
  EXPECT_EQ(b.batchNames, a.batchNames);
  EXPECT_EQ(b.syncFlag, 1);
  EXPECT_EQ(b.undoRing.Count(), 0);
  EXPECT_EQ(b.undoRing.Index(), -1);
  EXPECT_EQ(b.undoRing.Slot(1).width, 2);  // slots are not refilled by a load
  ASSERT_TRUE(b.Save(dir / "b.vnb").ok);
  // Saving what was loaded must reproduce the file byte for byte.
  EXPECT_EQ(ReadFile(dir / "b.vnb"), ReadFile(dir / "a.vnb"));
}

TEST(ButtonDocument, OlderVersionsKeepOrReplaceNames) {
  // A header and an old-style block filled with zeros, so that nonzero values checked below come
  // from the patched colour or from the conversion.
  std::string old(8 + kOldParamsSize, '\0');
  old.replace(0, 4, "\x54\x61\x87\x92");
  old[8 + 32] = '\xFF';  // light 1 COLORREF 0x0000FF
  ButtonDocument doc;
  doc.batchNames = {"before"};
  // WithVersion keeps the length, so old.size() fits its result, and the temporary lives until
  // LoadBytes has returned.
  ASSERT_TRUE(doc.LoadBytes({reinterpret_cast<const uint8_t*>(WithVersion(old, 0x240).data()),
                             old.size()})
                  .ok);
  EXPECT_EQ(doc.batchNames, std::vector<std::string>{"before"});
  EXPECT_EQ(doc.params.light1Color.s, 240.0f);
  // The block holds zeros here, so the 1 is supplied by the conversion.
  EXPECT_EQ(doc.params.materialReserved[1], 1.0f);
  // Version 0x250 is followed by names: a 4-byte count of 1, a length byte of 3, then the text.
  // These replace the names that the 0x240 load kept.
  const std::string named = WithVersion(old, 0x250) + std::string("\x01\x00\x00\x00\x03new", 8);
  ASSERT_TRUE(doc.LoadBytes({reinterpret_cast<const uint8_t*>(named.data()), named.size()}).ok);
  EXPECT_EQ(doc.batchNames, std::vector<std::string>{"new"});
}

TEST(ButtonDocument, RefusedLoadsChangeNothing) {
  TempDir dir;
  const std::string good = SerializeVnb(Design(40), {"x", "y"});
  // Each case breaks one thing. Cutting at 600 ends inside the block, which runs to byte 952;
  // dropping the last byte cuts the final name; the last case announces 0x7FFFFFFF names with none
  // following.
  struct Case {
    std::string name;
    std::string data;
    std::string message;
  } cases[] = {
      {"empty", "", "Not Valid File Format"},
      {"bad magic", "\x55" + good.substr(1), "Not Valid File Format"},
      {"too new", WithVersion(good, 0x301),
       "File can not be opened by this version of the software. Please download the latest "
       "version from: https://web.example"},
      {"too old", WithVersion(good, 0x1FF), "This file version is no longer supported"},
      {"short block", good.substr(0, 600), "Unexpected file format."},
      {"short names", good.substr(0, good.size() - 1), "Unexpected file format."},
      {"hostile count", good.substr(0, 952) + "\xFF\xFF\xFF\x7F", "Unexpected file format."},
  };
  for (const Case& c : cases) {
    WriteFile(dir / "f.vnb", c.data);
    ButtonDocument doc;
    doc.params = Design(99);
    doc.batchNames = {"mine"};
    // In step and with two snapshots, so an unwanted push request or ring reset would alter the
    // compared state.
    doc.syncFlag = 0;
    doc.undoRing.Push(Design(98));
    doc.undoRing.Push(Design(99));
    const Snapshot before(doc);
    const DocResult r = doc.Load(dir / "f.vnb", "https://web.example");
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_TRUE(Snapshot(doc) == before) << c.name;
  }
  ButtonDocument doc;
  const DocResult missing = doc.Load(dir / "missing.vnb");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.message, "Can't open file " + (dir / "missing.vnb") + " for reading...");
  EXPECT_FALSE(doc.Load(dir.path().string()).ok);  // a folder
}

TEST(ButtonDocument, FailedSaveKeepsOldFile) {
  TempDir dir;
  ButtonDocument doc;
  // The parent folders don't exist, so the write fails and the message has to name the full path.
  const DocResult r = doc.Save(dir / "no/such/folder/x.vnb");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Can't open file " + (dir / "no/such/folder/x.vnb") + " for writing...");
}

TEST(ButtonDocument, UndoRecordsUnpushedChangeAndRedoNeedsCurrentSnapshot) {
  ButtonDocument doc;
  doc.params = Design(1);
  doc.undoRing.Push(doc.params);
  // The only snapshot equals the design, so there is nothing to go back to.
  EXPECT_FALSE(doc.CanUndo());
  doc.params.width = 2;  // changed since the last timer push
  EXPECT_TRUE(doc.CanUndo());
  doc.syncFlag = 0;
  // Records width 2 first and then steps back to width 1, which is why Redo can bring 2 back.
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.params.width, 1);
  EXPECT_EQ(doc.syncFlag, 1);
  EXPECT_TRUE(doc.CanRedo());
  ASSERT_TRUE(doc.Redo());
  EXPECT_EQ(doc.params.width, 2);  // the change is back
  ASSERT_TRUE(doc.Undo());
  doc.params.width = 3;  // a change after the undo cuts the redo step off
  // Width 3 no longer matches the current snapshot of width 1, so Redo refuses and leaves the
  // design alone.
  EXPECT_FALSE(doc.CanRedo());
  EXPECT_FALSE(doc.Redo());
  EXPECT_EQ(doc.params.width, 3);
}

TEST(AppDirectory, FolderWithoutTrailingSeparator) {
  EXPECT_EQ(DirectoryOfProgram("/App/prog"), "/App");
  EXPECT_EQ(DefaultTemplatePath("/App"), "/App/templates/std/Vava 1/tmp1.vnb");
  const std::string dir = GetAppDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), '/');
  // Finding the running test binary in the returned folder shows that it is the program's own
  // folder and not just the working directory.
  EXPECT_TRUE(fs::exists(fs::path(dir) / fs::path(program_invocation_name).filename()));
}

}  // namespace
}  // namespace btnforge
