/*
 * Keeps one project in memory and moves it between the page forms, the view, the dialogs and
 * files. The forms hold pointers into the project, so Tick gathers the visible form's edits, and
 * replacing the project or changing the current layer is followed by a rebind and refresh.
 * Commands that would discard work tick first and then compare the project with the copy taken
 * when it last counted as unchanged. The layer commands act on the set that ShowPage selects.
 */
#include "barsmith/app/main_controller.h"

#include "barsmith/app/preview_log.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "barsmith/app/edit_texts.h"
#include "barsmith/app/project_fields.h"
#include "barsmith/movie/failure_report.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/record_fields.h"
#include "common/file_name.h"

namespace barsmith {

namespace fs = std::filesystem;

namespace {

// Reports and then returns, so a caller must still leave or skip the work itself when the
// condition fails.
void Check(bool ok, const char* expression) {
  if (!ok) ReportFailure(0, expression);
}

bool ValidLayer(const LayerSet& set) { return set.lcur >= 0 && set.lcur < set.lnum; }

std::string FileTitle(const std::string& path) { return fs::path(path).stem().string(); }

bool HasSbpExtension(const std::string& path) {
  std::string ext = fs::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".sbp";
}

// The user's work in a project: everything but the current layers (a tab choice) and what the
// movie builds compute.
Project Work(const Project& project) {
  Project work = project;
  work.buttonLayers.lcur = work.barLayers.lcur = 0;
  work.nbsx = work.nbsy = work.keyfr1 = work.keyfr2 = work.keyfr3 = work.reserved = 0;
  return work;
}

// A layer count outside 1 to kMaxLayers makes the set start over with one LID0. Otherwise only the
// current index is pulled in: 9 in a set of three becomes 2.
void EnsureSet(LayerSet& set, bool bar) {
  if (set.lnum <= 0 || set.lnum > kMaxLayers) {
    set.Clear();
    set.AddLayer("LID0", bar);
  }
  if (!ValidLayer(set)) set.lcur = std::clamp(set.lcur, 0, set.lnum - 1);
}

}  // namespace

void EnsureLayers(Project& project) {
  EnsureSet(project.buttonLayers, false);
  EnsureSet(project.barLayers, true);
}

// page_ is declared before selector_, so it is already 0 when the selector is constructed with it.
// The first unchanged copy is taken here, with one layer in each set.
MainController::MainController(MainView& view, MainDialogs& dialogs, std::string dataFolder)
    : view_(view), dialogs_(dialogs), dataFolder_(std::move(dataFolder)), selector_(*this, page_) {
  project_.buttonLayers.AddLayer("LID0", false);
  project_.barLayers.AddLayer("LID0", true);
  CacheColors();
  MarkUnchanged();
}

// Skips pages whose form is not set yet. Assigning project_ keeps the addresses of its blocks, but
// a layer pointer names the wrong layer once lcur moves, hence the calls from RefreshForms and the
// rebind in Tick. A layer page with a bad index gets a null record.
void MainController::BindForms() {
  auto bindLayer = [&](int page, LayerSet& set) {
    ProForm* form = PageForm(page);
    if (!form) return;
    const bool ok = ValidLayer(set);
    Check(ok, "lcur>=0&&lcur<lnum");
    form->SetObject(ok ? &set.records[set.lcur] : nullptr, LayerRecordFields());
  };
  if (ProForm* f = PageForm(kPageShape)) f->SetObject(&project_.button, ButtonBlockFields());
  for (int page : {kPageText, kPageMover, kPageBar}) {
    if (ProForm* f = PageForm(page)) f->SetObject(1, &project_, ProjectFormFields());
  }
  if (ProForm* f = PageForm(kPageText)) f->SetObject(&project_.text, TextBlockFields());
  if (ProForm* f = PageForm(kPageMover)) f->SetObject(&project_.effect, EffectBlockFields());
  if (ProForm* f = PageForm(kPageBar)) f->SetObject(&project_.bar, BarBlockFields());
  bindLayer(kPageButton, project_.buttonLayers);
  bindLayer(kPageNavImg, project_.barLayers);
}

void MainController::Start(const std::string& file) {
  FillTabs(LayerTabs::Button, project_.buttonLayers);
  FillTabs(LayerTabs::Bar, project_.barLayers);
  UpdateTitle();
  ShowPage(kPageText);
  // A file given is what the user asked for: the library would replace it.
  if ((file.empty() || !OpenProject(file)) && dialogs_.RunTemplates(project_, true)) ShowLoaded();
  MarkUnchanged();
}

void MainController::ShowPage(int page) {
  if (page < 0 || page >= kPageCount) {
    Check(false, "0");
    return;
  }
  if (shownPage_ >= 0) view_.ShowForm(shownPage_, false);
  page_ = page;
  selector_.Refresh(1);
  view_.LayoutPages();
  view_.ShowTabs(LayerTabs::Button, page == kPageButton);
  view_.ShowTabs(LayerTabs::Bar, page == kPageNavImg);
  // Points into project_, so it stays good when the project is assigned over; null is what the
  // layer commands check for.
  cla_ = page == kPageButton ? &project_.buttonLayers : page == kPageNavImg ? &project_.barLayers : nullptr;
  shownPage_ = page;
  view_.ShowForm(page, true);
  view_.CheckWindowItem(page);
  view_.EnableLayerCommands(LayerCommandsEnabled());
  UpdatePreview();
}

void MainController::CacheColors() {
  const ButtonBlock& b = project_.button;
  colorCache_ = {b.fclr1.h, b.fclr1.s, b.fclr1.l, b.fclr2.h, b.fclr2.s, b.fclr2.l};
}

bool MainController::ColorsChanged() const {
  const ButtonBlock& b = project_.button;
  const std::array<float, 6> now = {b.fclr1.h, b.fclr1.s, b.fclr1.l, b.fclr2.h, b.fclr2.s, b.fclr2.l};
  return now != colorCache_;
}

// Changes to the colours and to the visible form in one tick add a single count. The form is
// looked up after the selector's poll, so a page switched there would be the one read.
bool MainController::Tick() {
  // A tick that arrives while another tick or a failure report is open does nothing.
  if (inTick_ || FailureReportShowing()) return false;
  inTick_ = true;
  bool changed = false;
  if (ColorsChanged()) {
    CacheColors();
    changed = true;
  }
  selector_.Poll();
  ProForm* form = (page_ >= 0 && page_ < kPageCount) ? forms_[static_cast<size_t>(page_)] : nullptr;
  if (page_ < 0 || page_ >= kPageCount) Check(false, "0");
  bool bound = true;
  if (page_ == kPageButton || page_ == kPageNavImg) {
    LayerSet& set = page_ == kPageButton ? project_.buttonLayers : project_.barLayers;
    bound = ValidLayer(set);
    Check(bound, "lcur>=0&&lcur<lnum");
    // Bound anew each tick because lcur may have moved; with a bad index the form is not polled
    // and cannot write through its earlier pointer.
    if (bound && form) form->SetObject(&set.records[set.lcur], LayerRecordFields());
  }
  if (form && bound && form->Poll()) changed = true;
  if (changed) {
    ++changes_;
    NoteCountedChange();
    UpdatePreview();
  }
  inTick_ = false;
  return changed;
}

void MainController::RefreshForms() {
  BindForms();
  for (int p : {kPageText, kPageShape, kPageBar, kPageMover, kPageButton, kPageNavImg}) {
    if (ProForm* f = PageForm(p)) f->Refresh(1);
  }
}

void MainController::RefreshAll(bool withTabs) {
  RefreshForms();
  if (!withTabs) return;
  FillTabs(LayerTabs::Button, project_.buttonLayers);
  FillTabs(LayerTabs::Bar, project_.barLayers);
  UpdatePreview();
  view_.RedrawAll();
}

void MainController::FillTabs(LayerTabs tabs, const LayerSet& set) {
  view_.ClearTabs(tabs);
  // The second bound keeps the read inside the array even when lnum is too large.
  for (int i = 0; i < set.lnum && i < kMaxLayers; ++i) {
    view_.AppendTab(tabs, "Layer " + std::string(LayerName(set.records[i])));
  }
  if (ValidLayer(set)) view_.SelectTab(tabs, set.lcur);
}

void MainController::UpdatePreview() { view_.UpdatePreview(project_, page_); }

std::string MainController::WindowTitle(const std::string& title) {
  return std::string(kAppName) + ": " + (title.empty() ? "Untitled Document" : title);
}

void MainController::UpdateTitle() { view_.SetTitle(WindowTitle(title_)); }

// Counts no change itself; if the dialog altered fclr1 or fclr2, the next Tick finds the
// difference and counts it.
void MainController::DefineColors(int n) {
  dialogs_.DefineColors(project_, n);
  UpdatePreview();
  view_.RedrawAll();
}

bool MainController::HasUnsavedWork() {
  // Takes in text typed since the last tick. The comparison is by content, so edits that cancel
  // out leave nothing unsaved.
  Tick();
  return !(Work(project_) == Work(unchanged_));
}

bool MainController::DiscardConfirmed() { return !HasUnsavedWork() || dialogs_.AskYesNo(kMsgDiscard); }

void MainController::NewProject() {
  if (!DiscardConfirmed()) return;
  project_.NewProject();
  RefreshAll(true);
  MarkUnchanged();
}

// The template's look replaces the project's and is work like any edit, kept from the next
// question only by a save.
void MainController::NewFromTemplate() {
  if (!DiscardConfirmed() || !dialogs_.RunTemplates(project_, false)) return;
  ShowLoaded();
}

void MainController::LoadProject() {
  if (!DiscardConfirmed()) return;
  const std::optional<std::string> path = dialogs_.OpenProjectPath();
  if (path) OpenProject(*path);
}

bool MainController::OpenProject(const std::string& path) {
  // Reading into a copy leaves the open project whole when the file is refused.
  Project loaded = project_;
  const ProjectFileResult result = ReadProject(path, loaded, changes_);
  if (!result.ok) {
    dialogs_.Message(result.message);
    return false;
  }
  project_ = loaded;
  path_ = path;
  title_ = FileTitle(path);
  UpdateTitle();
  ShowLoaded();
  // Comes after ShowLoaded, so repaired layers and cut texts belong to the unchanged copy and do
  // not count as work.
  MarkUnchanged();
  return true;
}

void MainController::ShowLoaded() {
  EnsureLayers(project_);
  const bool cut = BoundEditTexts(project_);
  RefreshAll(true);
  if (cut) dialogs_.Message(kMsgTextsCut);
}

bool MainController::WriteTo(const std::string& path) {
  const std::string title = FileTitle(path);
  const ProjectFileResult result = WriteProject(project_, path, title, changes_);
  if (!result.ok) {
    dialogs_.Message(result.message);
    return false;
  }
  // Path and title change only after a successful write, so a failed Save As leaves the earlier
  // file as the target.
  path_ = path;
  title_ = title;
  UpdateTitle();
  MarkUnchanged();
  return true;
}

void MainController::SaveProject() {
  if (path_.empty()) return SaveAs();
  if (dialogs_.AskYesNo(std::string(kMsgOverwriteProject) + path_ + " ?")) {
    WriteTo(path_);
  } else {
    SaveAs();
  }
}

void MainController::SaveAs() {
  std::optional<std::string> path = dialogs_.SaveProjectPath();
  if (!path || path->empty()) return;
  if (!HasSbpExtension(*path)) *path += ".sbp";
  WriteTo(*path);
}

void MainController::SaveAsTemplate() {
  const std::optional<std::string> name = dialogs_.TemplateName(title_);
  if (!name) return;
  // No separator is added, so dataFolder_ has to end with one.
  const std::string file = dataFolder_ + *name + ".sbp";
  if (!wg::IsAcceptableFileName(*name)) {
    dialogs_.Message(std::string(kMsgCannotSave) + file);
    return;
  }
  std::error_code ec;
  if (fs::exists(file, ec) && !dialogs_.AskYesNo(kMsgTemplateExists)) return;
  // The writer gets a copy of the count, since saving a template leaves the project's own count,
  // path and unsaved state as they were.
  int untouched = changes_;
  const ProjectFileResult result = WriteProject(project_, file, title_, untouched);
  if (!result.ok) dialogs_.Message(std::string(kMsgCannotSave) + title_);
}

std::string MainController::ExportDialogName(const std::string& title) {
  std::string name;
  for (char c : title.empty() ? std::string("untitled") : title) {
    if (c == ' ' || c == '"' || c == ':' || c == ',' || c == '.' || c == '/') continue;
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

void MainController::ExportForWeb() {
  // Asked only of an untitled project. The export runs whatever the answer, under the title a save
  // may just have given.
  if (title_.empty() && dialogs_.AskYesNo(kMsgSaveBeforeExport)) SaveProject();
  dialogs_.RunExport(project_, ExportDialogName(title_));
}

bool MainController::CanClose() { return DiscardConfirmed(); }

void MainController::DuplicateLayer() {
  Check(cla_ != nullptr, "cla!=0");
  if (!cla_) return;
  // The number is used up even when the dialog is cancelled, so the next proposal differs.
  const int n = layerno_++;
  const std::optional<std::string> name = dialogs_.LayerName("LID" + std::to_string(n), page_ == kPageButton, *cla_);
  if (!name) return;
  const int index = cla_->AddLayer(*name, false);
  if (index >= 0) {
    const LayerTabs tabs = cla_ == &project_.buttonLayers ? LayerTabs::Button : LayerTabs::Bar;
    view_.AppendTab(tabs, "Layer: " + std::string(LayerName(cla_->records[index])));
    view_.SelectTab(tabs, index);
  }
  RefreshForms();
  view_.RedrawAll();
}

void MainController::RemoveLayer() {
  Check(cla_ != nullptr, "cla!=0");
  if (!cla_) return;
  LayerSet& set = *cla_;
  // Removing the only layer puts a new LID0 in its place, so the set is not left empty.
  if (set.lnum == 1) {
    set.Clear();
    set.AddLayer("LID0", true);
  } else if (ValidLayer(set)) {
    // Closes the gap: with three layers and lcur 1, record 2 moves to 1, slot 2 is blanked, and
    // the count becomes 2.
    std::move(set.records + set.lcur + 1, set.records + set.lnum, set.records + set.lcur);
    set.records[set.lnum - 1] = LayerRecord{};
    set.lcur = 0;
    --set.lnum;
  }
  RefreshAll(true);
}

// The front is the end of the list. Each call moves the layer one step and lcur follows it; a
// layer already in front stays put, though the tabs are still rebuilt.
void MainController::SendLayerToFront() {
  Check(cla_ != nullptr, "cla!=0");
  if (!cla_) return;
  LayerSet& set = *cla_;
  if (ValidLayer(set) && set.lcur < set.lnum - 1) {
    std::swap(set.records[set.lcur], set.records[set.lcur + 1]);
    ++set.lcur;
  }
  RefreshAll(true);
}

void MainController::SendLayerToBottom() {
  Check(cla_ != nullptr, "cla!=0");
  if (!cla_) return;
  LayerSet& set = *cla_;
  if (ValidLayer(set) && set.lcur > 0) {
    std::swap(set.records[set.lcur], set.records[set.lcur - 1]);
    --set.lcur;
  }
  RefreshAll(true);
}

// A negative index is ignored quietly, while one past the list is reported. The forms are rebound
// to the chosen layer, but the tabs are not rebuilt.
void MainController::SelectLayerTab(LayerTabs tabs, int index) {
  if (index < 0) return;
  LayerSet& set = tabs == LayerTabs::Button ? project_.buttonLayers : project_.barLayers;
  const bool ok = index < set.lnum && index >= 0;
  Check(ok, "v<lnum&&v>=0");
  if (!ok) return;
  set.lcur = index;
  RefreshForms();
}

}  // namespace barsmith
