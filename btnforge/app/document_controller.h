#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "btnforge/app/polling_step.h"

namespace btnforge {

struct ButtonParams;
class ButtonDocument;

// The program's one button document and what the window needs around it: New, Open, Save
// and Save As, the path and title, the modified flag, undo and redo. One document object
// lives for the whole run; a failed Open changes nothing (design, name, history, path,
// modified flag, batch names).
class DocumentController : public PollDocument {
 public:
  // Shows a failure the document reports (the program's message funnel).
  using Reporter = std::function<void(const std::string& message)>;

  DocumentController(std::string appDirectory, Reporter reporter);
  ~DocumentController() override;

  void New();                              // default template, "Untitled", not modified
  bool Open(const std::string& path);      // false when the file could not be read
  bool SaveAs(const std::string& path);    // false (message shown) when it could not be written
  bool Save() { return SaveAs(path_); }

  const std::string& path() const { return path_; }
  // The document's title: the file name, or "Untitled" before the first save; a title set
  // by SetTitle until the next New, Open or Save.
  std::string Title() const;
  void SetTitle(std::string title) { title_ = std::move(title); }
  bool modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();  // stores the current design first when it differs from the last snapshot
  void Redo();

  // PollDocument
  ButtonParams& Params() override;
  int SyncFlag() const override;
  void SetSyncFlag(int flag) override;
  void MarkModified() override { modified_ = true; }
  void PushUndoSnapshot() override;

  const std::vector<std::string>& BatchNames() const;
  ButtonDocument& Document();

 private:
  void Report(const std::string& message);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string appDirectory_;
  Reporter reporter_;
  std::string path_;
  std::string title_;
  bool modified_ = false;
};

}  // namespace btnforge
