// The configuration file's items, read whole and written through a copy.
#include "platform/item_file.h"

#include "platform/failures.h"
#include "platform/safe_file.h"

namespace ringeye {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Strips trailing blanks and tabs only, because ReadItem skips leading ones before the item
// starts; an all-blank item gives "".
std::string Trimmed(const std::string& s) {
  const auto end = s.find_last_not_of(" \t");
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

}  // namespace

void ItemFile::OpenForInput(const std::string& name) {
  std::string text;
  try {
    // A FileProblem from the read becomes a FacilityError prefixed with the file's name.
    text = ReadRegularFile(name, kMaxBytes);
  } catch (const FileProblem& e) {
    throw FacilityError(name + ": " + e.what());
  }
  OpenText(name, std::move(text));
}

// Replaces any earlier input and restarts at its first byte.
void ItemFile::OpenText(const std::string& name, std::string text) {
  inputName_ = name;
  inputText_ = std::move(text);
  inputPos_ = 0;
  inputOpen_ = true;
}

std::string ItemFile::ReadItem() {
  const std::string& t = inputText_;
  std::size_t& i = inputPos_;
  // Throws once the position reaches the text's end, so "5," yields the item 5 and then throws on
  // the next read rather than giving an empty item.
  if (!inputOpen_ || i >= t.size()) {
    throw FacilityError(inputName_ + ": the file ends before all its items were read");
  }
  // CR, LF and the text's end all stop an item, which is why an item never crosses a line.
  auto ends = [&](std::size_t at) { return at >= t.size() || t[at] == '\n' || t[at] == '\r'; };
  while (i < t.size() && IsBlank(t[i])) ++i;
  std::string item;
  if (i < t.size() && t[i] == '"') {
    // Quoted: up to the closing quote or the line's end, whichever comes
    // first; what follows the closing quote up to a comma stays in the item.
    ++i;
    while (!ends(i) && t[i] != '"') item += t[i++];
    // A closing quote is stepped over only when found before the line's end; an unclosed quoted
    // item runs to the line's end.
    if (!ends(i)) {
      ++i;
      while (!ends(i) && t[i] != ',') item += t[i++];
    }
  } else {
    while (!ends(i) && t[i] != ',') item += t[i++];
    item = Trimmed(item);
  }
  // Exactly one separator is consumed: a comma, a CR with an optional LF after it, or a lone LF.
  if (i < t.size()) {
    if (t[i] == ',') {
      ++i;
    } else if (t[i] == '\r') {
      ++i;
      if (i < t.size() && t[i] == '\n') ++i;
    } else {
      ++i;
    }
  }
  return item;
}

std::string ItemFile::RestOfLine() const {
  const std::string& t = inputText_;
  const std::size_t i = inputPos_;
  // Checks only the byte just before the position, the separator consumed last. After "1" in
  // "1,2,3" it returns "2,3", running to the text's end when no line end follows.
  if (!inputOpen_ || i == 0 || i > t.size() || t[i - 1] != ',') return "";
  return t.substr(i, t.find_first_of("\r\n", i) - i);
}

// Only the buffer is reset here; the file is untouched until Close.
void ItemFile::OpenForOutput(const std::string& name) {
  outputName_ = name;
  output_.clear();
  outputOpen_ = true;
}

void ItemFile::WriteLine(std::string_view text) {
  // Lines written with no output open are dropped.
  if (!outputOpen_) return;
  output_ += text;
  output_ += "\r\n";
}

// Input always closes. outputOpen_ is cleared before the write, so after a failed write a later
// Close writes nothing.
void ItemFile::Close() {
  inputOpen_ = false;
  if (!outputOpen_) return;
  outputOpen_ = false;
  try {
    WriteWholeFile(outputName_, output_);
  } catch (const FileProblem& e) {
    throw FacilityError(outputName_ + ": cannot write the file: " + e.what());
  }
}

}  // namespace ringeye
