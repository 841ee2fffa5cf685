// Input at the ends of the number line: dates whose year would leave a
// million years either way are refused, and steps and animations stop there.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/configs.h"
#include "support/headless_run.h"

namespace ringeye {
namespace {

using testing::HeadlessRun;
using testing::RowFrom;

using testing::Config0;

void ExpectFinite(const ObservationState& st) {
  for (float v : {st.utYear, st.utMonth, st.utDay, st.utHour, st.minute, st.localYear,
                  st.ringTiltFromEarth, st.saturnRightAscension}) {
    EXPECT_TRUE(std::isfinite(v));
  }
  EXPECT_TRUE(std::isfinite(st.julianDate));
}

TEST(ExtremeInput, ADateBeyondTheYearsLimitIsAskedAgain) {
  // Fields typed one by one (month, day, year, hour, minute); each case is
  // refused with the message where the minute was typed.
  const char* refused[] = {"3.4e38\\r1\\r2000\\r0\\r0\\r", "1\\r1\\r1000001\\r0\\r0\\r",
                           "1\\r1\\r2000\\r0\\r3e38\\r", "1\\r1\\r-3e38\\r0\\r0\\r"};
  for (const char* typed : refused) {
    SCOPED_TRACE(typed);
    HeadlessRun run("2000-01-01 00:00:00");
    run.Config(Config0()).Keys("\\rd").Keys(typed);
    run.Look([](const Screen& screen, const ObservationState& st) {
      EXPECT_EQ(RowFrom(screen, 26, 60), "Date out of range");
      ExpectFinite(st);
      EXPECT_EQ(st.utYear, 2000);  // nothing taken yet
    });
    // The next key starts the entry again and is its first key.
    run.Keys("3\\r4\\r2001\\r5\\r6\\r").Look([](const Screen&, const ObservationState& st) {
      EXPECT_EQ(st.utMonth, 3);
      EXPECT_EQ(st.utDay, 4);
      EXPECT_EQ(st.utYear, 2001);
      EXPECT_EQ(st.utHour, 5);
      EXPECT_EQ(st.minute, 6);
    });
    EXPECT_EQ(run.Go(), 0);
  }
}

TEST(ExtremeInput, StepsAndAnimationsStopAtTheYearsLimit) {
  HeadlessRun run("2000-01-01 00:00:00");
  run.Config(Config0()).Keys("\\rd12\\r31\\r1000000\\r23\\r55\\r");
  run.Look([](const Screen&, const ObservationState& st) {
    EXPECT_EQ(st.utYear, 1000000);  // the limit itself is a year like any other
    ExpectFinite(st);
  });
  run.Keys("f").Look([](const Screen&, const ObservationState& st) {
    EXPECT_EQ(st.utYear, 1000000);  // the step would leave the range: nothing moved
    EXPECT_EQ(st.minute, 55);
  });
  run.Keys("b").Look([](const Screen&, const ObservationState& st) {
    EXPECT_EQ(st.minute, 45);  // backwards is still allowed
  });
  // An animation runs until its next step would leave the range, then ends.
  run.Keys("a\\r").Polls(10).Look([](const Screen& screen, const ObservationState& st) {
    EXPECT_EQ(st.utYear, 1000000);
    EXPECT_EQ(st.minute, 55);
    EXPECT_EQ(RowFrom(screen, 17, 58), "KEY  FUNCTION");  // back on the main screen
    ExpectFinite(st);
  });
  EXPECT_EQ(run.Go(), 0);
}

}  // namespace
}  // namespace ringeye
