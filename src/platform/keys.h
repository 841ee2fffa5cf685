// Key codes as ReadKey gives them: a printable key is its character; Enter
// "\r", Backspace "\b", Tab "\t", Escape "\x1b"; a function or cursor key is a
// zero character followed by its code.
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace ringeye {

namespace key_code {
inline constexpr char kF1 = 59;  // F1..F10 are 59..68
inline constexpr char kF11 = static_cast<char>(133);
inline constexpr char kF12 = static_cast<char>(134);
inline constexpr char kUp = 'H';
inline constexpr char kDown = 'P';
inline constexpr char kLeft = 'K';
inline constexpr char kRight = 'M';
inline constexpr char kHome = 'G';
inline constexpr char kEnd = 'O';
inline constexpr char kPageUp = 'I';
inline constexpr char kPageDown = 'Q';
inline constexpr char kInsert = 'R';
inline constexpr char kDelete = 'S';
}  // namespace key_code

inline std::string ExtendedKey(char code) { return std::string(1, '\0') + code; }

// The oldest key of a host's queue, taken from it; nullopt when it is empty.
inline std::optional<std::string> TakeOldestKey(std::deque<std::string>& keys) {
  if (keys.empty()) return std::nullopt;
  std::string key = std::move(keys.front());
  keys.pop_front();
  return key;
}

// Function key n (1..12).
inline std::string FunctionKey(int n) {
  if (n == 11) return ExtendedKey(key_code::kF11);
  if (n == 12) return ExtendedKey(key_code::kF12);
  return ExtendedKey(static_cast<char>(key_code::kF1 + n - 1));
}

}  // namespace ringeye
