// Number formatting: the free format and the templates of the screens.
#include "platform/text_format.h"

#include <gtest/gtest.h>

namespace ringeye {
namespace {

TEST(FormatNumber, FreeFormat) {
  // Whole numbers print as digits, others in their shortest single form.
  EXPECT_EQ(FormatNumber(5), " 5 ");
  EXPECT_EQ(FormatNumber(-8), "-8 ");
  EXPECT_EQ(FormatNumber(0), " 0 ");
  EXPECT_EQ(FormatNumber(0.5f), " 0.5 ");
  EXPECT_EQ(FormatNumber(1e30f), " 1E+30 ");
  EXPECT_EQ(FormatNumber(8.4f), " 8.4 ");
  EXPECT_EQ(FormatNumber(123456), " 123456 ");
  EXPECT_EQ(FormatNumber(-0.25f), "-0.25 ");
  EXPECT_EQ(FormatShortest(0.1f), "0.1");
}

TEST(FormatUsing, Templates) {
  struct Case {
    const char* templ;
    std::vector<FormatValue> values;
    const char* expected;
  };
  // Texts as the screens print them (time lines, moon list), worked by hand
  // from the template rules: # a digit, \ \ a text field, % for overflow.
  const Case cases[] = {
      {"LT: ##:##:##  ##/##/####",
       {21.0f, 5.0f, 9.0f, 1.0f, 3.0f, 1996.0f},
       "LT: 21: 5: 9   1/ 3/1996"},
      {"LT: ##:##:##  ##/##/####",
       {0.0f, 0.0f, 0.0f, 12.0f, 31.0f, 12345.0f},
       "LT:  0: 0: 0  12/31/%12345"},
      {" #  \\         \\   ##.#", {1, "Mimas", 13.0f}, " 1  Mimas         13.0"},
      {" #  \\         \\   ##.#", {6, "Titan", 8.4f}, " 6  Titan          8.4"},
      {"\\  \\|", {"Enceladus"}, "Ence|"},
      {"###.##", {0.53f}, "  0.53"},
      {".##", {0.53f}, ".53"},
      {"###.##", {-18.9448f}, "-18.94"},
      {"##.#", {-8.45f}, "-8.4"},  // the value as stored, -8.4499998
      {"##.#", {-8.55f}, "-8.6"},
      {"##", {-5.0f}, "-5"},
      {"#", {-5.0f}, "%-5"},
      {"###.##!", {12.4587f, "°"}, " 12.46°"},
      {"########.###", {2450206.878472222}, " 2450206.878"},
      {"###.## AU = #### million miles", {8.644f, 803.9f}, "  8.64 AU =  804 million miles"},
      {"##.#", {0.25f}, " 0.3"},  // an exact half rounds away from zero
      {"##.#", {-0.25f}, "-0.3"},
      {"Press any key.", {}, "Press any key."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatUsing(c.templ, c.values), c.expected);
  }
}

}  // namespace
}  // namespace ringeye
