/*
 * Holds the state of the open document: its path and modified mark in the controller itself, its
 * parameters, sync flag and batch names in Impl. Params() hands out a reference, so callers edit
 * the stored parameters directly.
 */
#include "btnforge/ui/document_controller.h"

#include <cstring>
#include <filesystem>

#include "btnforge/model/button_params.h"

namespace btnforge {

struct DocumentController::Impl {
  ButtonParams params{};
  // Stays -1 until New() sets it to 1 or SetSyncFlag() stores another value.
  int sync = -1;
  std::vector<std::string> names;
};

DocumentController::DocumentController(std::string appDirectory, Reporter reporter)
    : impl_(std::make_unique<Impl>()), appDirectory_(std::move(appDirectory)), reporter_(std::move(reporter)) {}

// Defined here because Impl is a complete type only in this file.
DocumentController::~DocumentController() = default;

void DocumentController::New() {
  path_.clear();
  modified_ = false;
  impl_->sync = 1;
}

bool DocumentController::Open(const std::string&) { return false; }
bool DocumentController::SaveAs(const std::string&) { return false; }

std::string DocumentController::Title() const {
  if (path_.empty()) return "Untitled";
  // Drops the directories but keeps the extension: /work/red.dat gives red.dat.
  return std::filesystem::path(path_).filename().string();
}

bool DocumentController::CanUndo() const { return false; }
bool DocumentController::CanRedo() const { return false; }
void DocumentController::Undo() {}
void DocumentController::Redo() {}
ButtonParams& DocumentController::Params() { return impl_->params; }
int DocumentController::SyncFlag() const { return impl_->sync; }
void DocumentController::SetSyncFlag(int flag) { impl_->sync = flag; }
void DocumentController::PushUndoSnapshot() {}
const std::vector<std::string>& DocumentController::BatchNames() const { return impl_->names; }

}  // namespace btnforge
