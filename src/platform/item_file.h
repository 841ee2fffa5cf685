// The configuration file's items: read one regular file of at most 64 KB
// whole and hand out its comma- or line-separated items (an item never
// crosses a line's end); write lines that replace the file only once all of
// them are written (platform/safe_file.h).
#pragma once

#include <string>
#include <string_view>

namespace ringeye {

class ItemFile {
 public:
  // Names are relative to the working directory. Failures throw
  // FacilityError with the file's name.
  void OpenForInput(const std::string& name);
  // Items from text already read, as from a file of that name.
  void OpenText(const std::string& name, std::string text);
  // The next item: a bare one is trimmed; a quoted one keeps its blanks and
  // ends at its closing quote or the line's end, what follows the closing
  // quote up to a comma staying in it ("Ho"me is Home).
  std::string ReadItem();
  // What follows the last item on its line when a comma ended it ("" when
  // the line's end did): "5" after the item "-5" of "-5,5".
  std::string RestOfLine() const;
  void OpenForOutput(const std::string& name);
  void WriteLine(std::string_view text);  // the text and CR LF
  // Ends reading; replaces the file with what was written.
  void Close();

 private:
  static constexpr std::size_t kMaxBytes = 64 * 1024;  // the largest file read

  std::string inputName_;
  std::string inputText_;
  std::size_t inputPos_ = 0;
  bool inputOpen_ = false;

  std::string outputName_;
  std::string output_;  // the lines written so far
  bool outputOpen_ = false;
};

}  // namespace ringeye
