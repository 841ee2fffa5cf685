// The headless host: key escapes, the script's pace and the clock argument.
#include "hosts/headless_host.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/screen.h"
#include "time/civil_time.h"

namespace ringeye {
namespace {

// Backslash escapes give carriage return, backspace, escape and a literal backslash. Braces name
// special keys such as {F1} or {Up}. An unknown name like {nope} is not an error: each of its
// characters, braces included, comes out as a key of its own. A multibyte UTF-8 sign such as the
// degree sign stays one key.
TEST(ParseKeyScript, Escapes) {
  const std::vector<std::string> keys = ParseKeyScript("a\\r\\b\\e\\\\{F1}{F12}{Up}-5°{nope}");
  const std::vector<std::string> expected = {"a",
                                             "\r",
                                             "\b",
                                             "\x1b",
                                             "\\",
                                             FunctionKey(1),
                                             FunctionKey(12),
                                             ExtendedKey('H'),
                                             "-",
                                             "5",
                                             "°",
                                             "{",
                                             "n",
                                             "o",
                                             "p",
                                             "e",
                                             "}"};
  EXPECT_EQ(keys, expected);
  // A function key is two bytes, a zero and then a code. The expected string is therefore built
  // with an explicit length, because a plain literal would stop at the NUL.
  EXPECT_EQ(FunctionKey(1), std::string("\0;", 2));
}

TEST(HeadlessHost, ScriptGoesOnWhenTheKeyboardIsFoundEmpty) {
  Screen screen;
  ClockReading start;
  ASSERT_TRUE(ParseClock("1999-12-31 23:59:58", start));
  using Kind = ScriptAction::Kind;
  // The script asks for two empty polls, then the key q, then a three-second wait.
  HeadlessHost host(screen, start, {{Kind::kPolls, "2"}, {Kind::kKeys, "q"}, {Kind::kWait, "3"}});
  // The two kPolls polls come back empty without moving the clock. The check of second 59 below
  // comes after only the first wait poll.
  EXPECT_FALSE(host.PollKey());
  EXPECT_FALSE(host.PollKey());
  EXPECT_EQ(host.PollKey(), "q");
  EXPECT_FALSE(host.PollKey());  // each empty poll of a wait moves the clock one second
  EXPECT_EQ(host.LocalClock().second, 59);
  EXPECT_FALSE(host.PollKey());
  EXPECT_FALSE(host.PollKey());
  // The three wait polls take 23:59:58 to 23:59:59, then 00:00:00, then 00:00:01. The carry runs
  // through day, month and year into 2000-01-01.
  const ClockReading c = host.LocalClock();
  EXPECT_EQ(c.year, 2000);
  EXPECT_EQ(c.month, 1);
  EXPECT_EQ(c.day, 1);
  EXPECT_EQ(c.second, 1);
  // Once every action is used up, the next poll throws instead of returning empty.
  EXPECT_THROW(host.PollKey(), ScriptFinished);
}

// 1900 is no leap year under the Gregorian rule, while 1500 is one under the Julian rule.
// 1582-10-10 lies in the days skipped at the change. Seconds may be left out, but a date alone or
// trailing characters are refused.
TEST(ParseClock, Forms) {
  ClockReading c;
  EXPECT_TRUE(ParseClock("2000-01-01 00:00:00", c));
  EXPECT_TRUE(ParseClock("1996-02-29 23:59", c));
  EXPECT_FALSE(ParseClock("1900-02-29 00:00:00", c));
  EXPECT_TRUE(ParseClock("1500-02-29 00:00:00", c));  // Julian before 1582-10-15
  EXPECT_FALSE(ParseClock("1582-10-10 00:00:00", c));
  EXPECT_FALSE(ParseClock("2000-13-01 00:00:00", c));
  EXPECT_FALSE(ParseClock("2000-01-01 24:00:00", c));
  EXPECT_FALSE(ParseClock("2000-01-01", c));
  EXPECT_FALSE(ParseClock("2000-01-01 00:00:00x", c));
}

}  // namespace
}  // namespace ringeye
