// Reading the clock's texts into the time fields.
#include "time/clock_reading.h"

#include <gtest/gtest.h>

#include "platform/facility.h"
#include "platform/screen.h"

namespace ringeye {
namespace {

TEST(SetClockFields, ReadsDigitsByPosition) {
  ObservationState s;
  InitialiseState(s);
  s.timeOverridden = 1;
  s.zoomLevel = 3;
  SetClockFields(s, "02-29-1996", "23:59:59");
  EXPECT_EQ(s.localMonth, 2);
  EXPECT_EQ(s.localDay, 29);
  EXPECT_EQ(s.localYear, 1996);
  EXPECT_EQ(s.localHour, 23);
  EXPECT_EQ(s.minute, 59);
  EXPECT_EQ(s.second, 59);
  EXPECT_EQ(s.timeOverridden, 1);
  EXPECT_EQ(s.zoomLevel, 3);
}

TEST(SetClockFields, MidnightWithANegativeOffsetIsTheDayBefore) {
  ObservationState s;
  InitialiseState(s);
  s.utOffsetHours = -1;
  SetClockFields(s, "03-01-1997", "00:00:00");
  EXPECT_EQ(s.localHour, 0);
  EXPECT_EQ(s.minute, 0);
  EXPECT_EQ(s.second, 0);
  EXPECT_EQ(s.utHour, 23);
  EXPECT_EQ(s.utDay, 28);
  EXPECT_EQ(s.utMonth, 2);
}

TEST(SetClockFields, SeparatorsAreNotLookedAt) {
  ObservationState s;
  InitialiseState(s);
  SetClockFields(s, "12/25/2001", "07.08.09");
  EXPECT_EQ(s.localMonth, 12);
  EXPECT_EQ(s.localDay, 25);
  EXPECT_EQ(s.localHour, 7);
  EXPECT_EQ(s.minute, 8);
  EXPECT_EQ(s.second, 9);
}

// A clock that moves on a second with every reading: the first reading is
// the last second of a year, the next one the new year.
class TickingHost : public Host {
 public:
  void Present(const Screen&) override {}
  std::optional<std::string> PollKey() override { return std::nullopt; }
  void WaitEvent(int) override {}
  void WaitFrame() override {}
  void Pause(int) override {}
  bool QuitRequested() override { return false; }
  ClockReading LocalClock() override {
    const ClockReading c = next_;
    next_ = {2027, 1, 1, 0, 0, 0, 0, 60};
    return c;
  }

 private:
  ClockReading next_{2026, 12, 31, 23, 59, 59, 999, 60};
};

// The date, the time and the zone come from one reading, so a reading at the
// turn of the year is one instant of the old year, never a mix of the two.
TEST(ReadSystemClock, TakesOneReadingAcrossMidnight) {
  Screen screen;
  TickingHost host;
  Facility io(screen, host);
  ObservationState s;
  InitialiseState(s);
  s.offsetFromClock = true;
  ReadSystemClock(s, io);
  EXPECT_EQ(s.localYear, 2026);
  EXPECT_EQ(s.localMonth, 12);
  EXPECT_EQ(s.localDay, 31);
  EXPECT_EQ(s.localHour, 23);
  EXPECT_EQ(s.minute, 59);
  EXPECT_EQ(s.second, 59);
  EXPECT_EQ(s.utOffsetHours, -1);
  EXPECT_EQ(s.utHour, 22);
}

}  // namespace
}  // namespace ringeye
