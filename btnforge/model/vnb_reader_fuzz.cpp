// Feeds arbitrary bytes to the document reader and the template reader. A file that is
// accepted must write back and read again to the same block and names; a refused one must
// leave the document as it was.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "btnforge/model/button_document.h"
#include "btnforge/model/vnb_format.h"

using namespace btnforge;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ButtonDocument doc;  // one document across inputs, as in the program
  const std::span<const uint8_t> input(data, size);

  const ButtonParams before = doc.params;
  const auto namesBefore = doc.batchNames;
  const DocResult r = doc.LoadBytes(input);
  if (!r.ok) {
    if (r.message.empty() || !(doc.params == before) || doc.batchNames != namesBefore) {
      std::abort();
    }
  } else {
    const std::string saved = doc.StoreParams();
    const VnbContents again = ParseVnb(
        {reinterpret_cast<const uint8_t*>(saved.data()), saved.size()}, VnbSource::Document);
    if (again.status != VnbStatus::Ok || !(again.params == doc.params) || !again.names ||
        *again.names != doc.batchNames) {
      std::abort();
    }
  }

  const VnbContents t = ParseVnb(input, VnbSource::Template);
  if (t.status == VnbStatus::Ok && t.names) {
    std::abort();  // templates never carry names
  }
  return 0;
}
