/*
 * Translates command ids both ways: a small table is looked up first, and every other id is
 * shifted by a fixed offset.
 */
#include "btnforge/ui/wx_command_ids.h"

#include <wx/defs.h>

#include <map>

#include "btnforge/app/command_table.h"

namespace btnforge {
namespace {

// Stock ids, so wx's own behaviour (stock labels in dialogs, the recent-file list) applies.
const std::map<int, int>& StockIds() {
  static const std::map<int, int> ids = {
      {cmd::FileNew, wxID_NEW},     {cmd::FileOpen, wxID_OPEN},  {cmd::FileSave, wxID_SAVE},
      {cmd::FileSaveAs, wxID_SAVEAS}, {cmd::FileMru1, wxID_FILE1}, {cmd::FileMru2, wxID_FILE2},
      {cmd::FileMru3, wxID_FILE3},  {cmd::FileMru4, wxID_FILE4}, {cmd::AppAbout, wxID_ABOUT},
      {cmd::AppExit, wxID_EXIT},    {cmd::ViewToolbar, 21000},   {cmd::ViewStatusBar, 21001},
  };
  return ids;
}

// 12768, so command 32768 becomes wx id 20000.
constexpr int kOffset = 32768 - 20000;

}  // namespace

int WxId(int command) {
  const auto& ids = StockIds();
  if (auto it = ids.find(command); it != ids.end()) return it->second;
  return command - kOffset;
}

int CommandFromWxId(int wxId) {
  for (const auto& [command, id] : StockIds()) {
    if (id == wxId) return command;
  }
  // Accepts 20000 to 20131, the shifted commands 32768 to 32899. The table's 21000 and 21001 lie
  // outside this range, so they cannot clash with a shifted id.
  if (wxId >= 32768 - kOffset && wxId < 32900 - kOffset) return wxId + kOffset;
  return 0;
}

}  // namespace btnforge
