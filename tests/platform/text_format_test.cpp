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

// The exact binary value decides the rounding: values whose decimal form
// lies a hair from a half, tiny and huge values, and fields longer than the
// sixty places the expansion keeps at least.
TEST(FormatUsing, HardRoundings) {
  struct Case {
    const char* templ;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"#.##", 2.675, "2.67"},     // 2.67499999999999982236431605997495353221893310546875
      {"#.##", 1.005, "1.00"},     // 1.00499999999999989341858963598497211933135986328125
      {"#.###", 0.125, "0.125"},   // exact
      {"#.##", 0.125, "0.13"},     // an exact half, away from zero
      {"#.#", 0.05, "0.1"},        // 0.05000000000000000277
      {"#.#", 0.35, "0.3"},        // 0.34999999999999997780
      {"#.###", 1e-300, "0.000"},  // tiny
      {"#.#", 4.9406564584124654e-324, "0.0"},  // the smallest subnormal
      {"##################", 1.2345678901234568e17, "123456789012345680"},
      {"#.#################################################################", 0.1,
       "0.10000000000000000555111512312578270211815834045410156250000000000"},
      {"#", 2.4999996, "2"},        // a carry into the deciding digit five places on
      {"#", 2.4999994, "2"},        // nines to five places, no carry
      {"###.##", 120.5, "120.50"},  // ends within the places: its zeros are its own
      {"##.#", 9.95, " 9.9"},       // 9.949999999999999289
      {"##.#", 99.95, "%99.95"},    // 99.9500000000000028: too wide, printed in full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    EXPECT_EQ(FormatUsing(c.templ, {c.value}), c.expected);
  }
}

}  // namespace
}  // namespace ringeye
