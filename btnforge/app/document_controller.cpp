/*
 * Holds the one ButtonDocument and the window's state around it: path, title and modified flag.
 * The document does the loading, saving and history, and its messages go on to the reporter. Open
 * and SaveAs touch the state only after success, while New resets it whatever the result says.
 */
#include "btnforge/app/document_controller.h"

#include <filesystem>

#include "btnforge/model/button_document.h"

namespace btnforge {

struct DocumentController::Impl {
  ButtonDocument doc;
};

DocumentController::DocumentController(std::string appDirectory, Reporter reporter)
    : impl_(std::make_unique<Impl>()),
      appDirectory_(std::move(appDirectory)),
      reporter_(std::move(reporter)) {}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
DocumentController::~DocumentController() = default;

void DocumentController::Report(const std::string& message) {
  // Calling an empty std::function would throw, so without a reporter messages are dropped.
  if (!message.empty() && reporter_) reporter_(message);
}

void DocumentController::New() {
  const DocResult r = impl_->doc.NewDocument(appDirectory_);
  path_.clear();
  title_.clear();
  modified_ = false;
  Report(r.message);
}

bool DocumentController::Open(const std::string& path) {
  const DocResult r = impl_->doc.Load(path);
  Report(r.message);
  if (!r.ok) return false;
  // An absolute path keeps a later Save on the same file even if the current directory changes in
  // between.
  path_ = std::filesystem::absolute(path).lexically_normal().string();
  title_.clear();
  modified_ = false;
  return true;
}

bool DocumentController::SaveAs(const std::string& path) {
  const DocResult r = impl_->doc.Save(path);
  Report(r.message);
  if (!r.ok) return false;
  path_ = std::filesystem::absolute(path).lexically_normal().string();
  title_.clear();
  modified_ = false;
  return true;
}

std::string DocumentController::Title() const {
  if (!title_.empty()) return title_;
  if (path_.empty()) return "Untitled";
  return std::filesystem::path(path_).filename().string();
}

bool DocumentController::CanUndo() const { return impl_->doc.CanUndo(); }
bool DocumentController::CanRedo() const { return impl_->doc.CanRedo(); }

// Undo and redo bring back another design than the one saved, so they mark the document
// modified and closing asks before the change is lost.
void DocumentController::Undo() {
  if (impl_->doc.Undo()) modified_ = true;
}

void DocumentController::Redo() {
  if (impl_->doc.Redo()) modified_ = true;
}

// Hands out the live design: edits made through it neither set the modified flag nor store an undo
// step, so the caller does both with MarkModified and PushUndoSnapshot.
ButtonParams& DocumentController::Params() { return impl_->doc.params; }
int DocumentController::SyncFlag() const { return impl_->doc.syncFlag; }
void DocumentController::SetSyncFlag(int flag) { impl_->doc.syncFlag = flag; }
void DocumentController::PushUndoSnapshot() { impl_->doc.undoRing.Push(impl_->doc.params); }
const std::vector<std::string>& DocumentController::BatchNames() const { return impl_->doc.batchNames; }
ButtonDocument& DocumentController::Document() { return impl_->doc; }

}  // namespace btnforge
