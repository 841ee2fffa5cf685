// The configuration file's items: read one file whole and hand out its
// comma- or line-separated items; write lines to a new copy that replaces the
// file only once all of it is written.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace ringeye {

class ItemFile {
 public:
  // Names are relative to the working directory. Failures throw
  // FacilityError with the file's name.
  void OpenForInput(const std::string& name);
  // The next item: a quoted item keeps its blanks, a bare one is trimmed.
  std::string ReadItem();
  void OpenForOutput(const std::string& name);
  void WriteLine(std::string_view text);  // the text and CR LF
  // Ends reading; replaces the file with what was written.
  void Close();

 private:
  std::string inputName_;
  std::string inputText_;
  std::size_t inputPos_ = 0;
  bool inputOpen_ = false;

  std::string outputName_;
  std::string outputTemp_;
  std::ofstream output_;
  bool outputOpen_ = false;
};

}  // namespace ringeye
