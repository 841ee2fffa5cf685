// A JSON text written piece by piece: objects and arrays with their commas,
// strings escaped, numbers in the digits the caller asks for. The tools'
// JSON lines and the page's Tonight are written with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringeye {

class JsonWriter {
 public:
  // How an array lays out its items: on the line, or each on a line of its
  // own with the closing bracket on the next.
  enum class Layout { kInline, kLinePerItem };

  JsonWriter& OpenObject();
  JsonWriter& CloseObject();
  JsonWriter& OpenArray(Layout layout = Layout::kInline);
  JsonWriter& CloseArray();
  // The name of the object's next member.
  JsonWriter& Key(std::string_view name);

  // Values. A number that is not finite is written as null.
  JsonWriter& String(std::string_view text);
  JsonWriter& Number(double v);               // every digit a double holds (%.17g)
  JsonWriter& Number(float v);                // every digit a float holds (%.9g)
  JsonWriter& Fixed(double v, int decimals);  // decimals after the point, 0..9
  JsonWriter& Integer(long long v);
  JsonWriter& Bool(bool v);
  JsonWriter& Null();

  const std::string& Text() const { return text_; }

 private:
  void BeforeValue();
  JsonWriter& Plain(const std::string& token);

  struct Level {
    bool empty = true;  // no item or member written yet
    Layout layout = Layout::kInline;
  };
  std::string text_;
  std::vector<Level> levels_;
  bool afterKey_ = false;  // a key written, its value next
};

// text as a JSON string, quotes included: quotes, backslashes and control
// characters escaped, everything else as it is.
std::string JsonString(std::string_view text);

}  // namespace ringeye
