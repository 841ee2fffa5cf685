// The JSON writer's text parses back, with a strict parser, to what was
// written: nesting, commas, escapes and numbers.
#include "platform/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace ringeye {
namespace {

// Each text is used as both key and value, and parsing must give back the same bytes. The embedded
// NUL needs the explicit length 12 to be part of the string.
TEST(JsonWriter, StringsComeBackAsWritten) {
  const std::string cases[] = {
      "",
      "plain",
      "say \"hi\"",
      "back\\slash",
      "lines\nand\ttabs\r\b\f",
      std::string("nul \0 inside", 12),
      "\x01\x1f\x7f",
      "Sat\xc3\xbarn \xe2\x80\x94 UTF-8",
  };
  for (const std::string& text : cases) {
    JsonWriter json;
    json.OpenObject().Key(text).String(text).CloseObject();
    const auto back = nlohmann::json::parse(json.Text());
    // Exactly one member, so the key was neither split nor repeated.
    ASSERT_EQ(back.size(), 1u) << json.Text();
    EXPECT_EQ(back.begin().key(), text);
    EXPECT_EQ(back.begin().value(), text);
    // No control character reaches the text unescaped.
    for (const char c : json.Text()) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
  }
}

// The calls are spread over several statements, so the writer itself must remember where commas
// and nesting stand.
TEST(JsonWriter, NestsWithCommasAndKeepsNumbers) {
  JsonWriter json;
  json.OpenObject().Key("empty").OpenArray().CloseArray();
  json.Key("nested").OpenArray().OpenObject().Key("a").Integer(-3).CloseObject();
  json.OpenArray().Bool(true).Bool(false).Null().CloseArray().CloseArray();
  json.Key("double").Number(0.1).Key("float").Number(0.1f).Key("fixed").Fixed(2.25, 1);
  json.Key("infinite").Number(std::numeric_limits<double>::infinity());
  json.Key("nan").Fixed(std::nan(""), 1).CloseObject();
  const auto back = nlohmann::json::parse(json.Text());
  EXPECT_TRUE(back["empty"].empty());
  EXPECT_EQ(back["nested"][0]["a"], -3);
  EXPECT_EQ(back["nested"][1], nlohmann::json::parse("[true,false,null]"));
  // Equality with 0.1 shows that enough digits were written for the double to round-trip.
  EXPECT_EQ(back["double"].get<double>(), 0.1);  // every digit kept
  EXPECT_EQ(back["float"].get<float>(), 0.1f);
  // The float is written from its own single-precision value as 0.100000001 and is followed
  // directly by a comma. The two finds agree only if that exact text starts where the key does.
  EXPECT_EQ(json.Text().find("\"float\":0.100000001,"), json.Text().find("\"float\""));
  // 2.25 is exact in binary, so to one place it is a true tie, and it rounds to the even 2.2.
  EXPECT_EQ(back["fixed"].get<double>(), 2.2);  // rounded to the even tenth
  // JSON has no infinity or NaN, so both are written as null.
  EXPECT_TRUE(back["infinite"].is_null());
  EXPECT_TRUE(back["nan"].is_null());
}

TEST(JsonWriter, PutsEachItemOnALineWhenAsked) {
  JsonWriter json;
  json.OpenObject().Key("events").OpenArray(JsonWriter::Layout::kLinePerItem);
  json.OpenObject().Key("k").Integer(1).CloseObject();
  json.OpenObject().Key("k").Integer(2).CloseObject();
  json.CloseArray().Key("none").OpenArray(JsonWriter::Layout::kLinePerItem).CloseArray();
  json.CloseObject();
  // In line-per-item layout every item and the closing bracket start on new lines, even in an
  // empty array.
  EXPECT_EQ(json.Text(), "{\"events\":[\n{\"k\":1},\n{\"k\":2}\n],\"none\":[\n]}");
  EXPECT_TRUE(nlohmann::json::accept(json.Text()));
}

}  // namespace
}  // namespace ringeye
