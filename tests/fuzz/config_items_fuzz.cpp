// Fuzzes the configuration file's reader with the title screen's write-back.
// The oracle: a file the program accepts and rewrites is accepted again, with
// the same first item and the same offset.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/failures.h"
#include "platform/item_file.h"
#include "platform/text_format.h"
#include "shell/title_screen.h"

namespace {

struct Read {
  bool accepted = false;
  std::string first;
  float offset = 0;
};

Read ReadConfig(const std::string& bytes) {
  ringeye::ItemFile file;
  file.OpenText("RINGEYE.CFG", bytes);
  Read r;
  try {
    r.first = file.ReadItem();
    const auto offset = ringeye::ParseOffsetAnswer(file.ReadItem());
    if (!offset) return r;
    r.offset = *offset;
    r.accepted = true;
  } catch (const ringeye::FacilityError&) {
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Read first = ReadConfig(std::string(reinterpret_cast<const char*>(data), size));
  if (!first.accepted) return 0;
  // What the title screen writes when an offset is typed.
  const std::string rewritten =
      ringeye::QuoteConfigItem(first.first) + "\r\n" + ringeye::FormatNumber(first.offset) + "\r\n";
  const Read again = ReadConfig(rewritten);
  if (!again.accepted || again.first != first.first || again.offset != first.offset) std::abort();
  return 0;
}
