// The configuration file's items, read whole and written through a copy.
#include "platform/item_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/failures.h"

namespace ringeye {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trimmed(const std::string& s) {
  const auto end = s.find_last_not_of(" \t");
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

}  // namespace

void ItemFile::OpenForInput(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) throw FacilityError(name + ": cannot open the file: " + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw FacilityError(name + ": cannot read the file");
  inputName_ = name;
  inputText_ = text.str();
  inputPos_ = 0;
  inputOpen_ = true;
}

std::string ItemFile::ReadItem() {
  const std::string& t = inputText_;
  std::size_t& i = inputPos_;
  if (!inputOpen_ || i >= t.size()) {
    throw FacilityError(inputName_ + ": the file ends before all its items were read");
  }
  while (i < t.size() && IsBlank(t[i])) ++i;
  std::string item;
  if (i < t.size() && t[i] == '"') {
    const auto close = t.find('"', i + 1);
    const std::size_t end = close == std::string::npos ? t.size() : close;
    item = t.substr(i + 1, end - i - 1);
    i = close == std::string::npos ? t.size() : close + 1;
    while (i < t.size() && t[i] != ',' && t[i] != '\n' && t[i] != '\r') ++i;
  } else {
    while (i < t.size() && t[i] != ',' && t[i] != '\n' && t[i] != '\r') item += t[i++];
    item = Trimmed(item);
  }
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

void ItemFile::OpenForOutput(const std::string& name) {
  outputName_ = name;
  outputTemp_ = name + ".new";
  output_.open(outputTemp_, std::ios::binary | std::ios::trunc);
  if (!output_) throw FacilityError(name + ": cannot write the file: " + std::strerror(errno));
  outputOpen_ = true;
}

void ItemFile::WriteLine(std::string_view text) {
  if (!outputOpen_) return;
  output_ << text << "\r\n";
}

void ItemFile::Close() {
  inputOpen_ = false;
  if (!outputOpen_) return;
  outputOpen_ = false;
  output_.flush();
  const bool written = static_cast<bool>(output_);
  output_.close();
  if (!written || output_.fail() || std::rename(outputTemp_.c_str(), outputName_.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(outputTemp_.c_str());
    throw FacilityError(outputName_ + ": cannot write the file: " + reason);
  }
}

}  // namespace ringeye
