// Local times as the progress record stores them: ticks of 100 ns since
// 1 January of year 1, the same numbers .NET's DateTime.Ticks gives.
#include <gtest/gtest.h>

#include "game/progression/local_date_time.h"

namespace Orvane {
namespace {

// The date and the ticks name the same moment to the whole second, so a case can be checked in
// both directions without rounding.
struct TickCase {
  int y, mo, d, h, mi, s;
  int64_t ticks;
  int day_of_year;
};

class Ticks : public ::testing::TestWithParam<TickCase> {};

TEST_P(Ticks, DatesAndTicksConvertBothWays) {
  const TickCase c = GetParam();
  EXPECT_EQ(LocalDateTime::ToTicks(c.y, c.mo, c.d, c.h, c.mi, c.s), c.ticks);
  const LocalDateTime t = LocalDateTime::FromTicks(c.ticks);
  EXPECT_EQ(t.year, c.y);
  EXPECT_EQ(t.month, c.mo);
  EXPECT_EQ(t.day, c.d);
  EXPECT_EQ(t.hour, c.h);
  EXPECT_EQ(t.minute, c.mi);
  EXPECT_EQ(t.second, c.s);
  EXPECT_EQ(t.dayOfYear(), c.day_of_year);
}

// 29 February is day 31 + 29 = 60. Noon on 31 December 2023 lies 432000000000 ticks, twelve hours,
// before the 2024 case, so the pair checks the step over the year's end. The first and last cases
// are the ends of the range: year 1 and year 9999.
INSTANTIATE_TEST_SUITE_P(LocalDateTime, Ticks,
                         ::testing::Values(TickCase{1, 1, 1, 0, 0, 0, 0, 1},
                                           TickCase{1970, 1, 1, 0, 0, 0, 621355968000000000, 1},
                                           TickCase{2000, 2, 29, 13, 45, 7, 630874287070000000, 60},
                                           TickCase{2024, 1, 1, 0, 0, 0, 638396640000000000, 1},
                                           TickCase{2023, 12, 31, 12, 0, 0, 638396208000000000, 365},
                                           TickCase{9999, 12, 31, 23, 59, 59, 3155378975990000000, 365}));

// Ticks below zero have no date, so they are held at the start of year 1.
TEST(LocalDateTime, NegativeTicksReadAsTheFirstDay) {
  const LocalDateTime t = LocalDateTime::FromTicks(-5);
  EXPECT_EQ(t.year, 1);
  EXPECT_EQ(t.dayOfYear(), 1);
}

// The wide range still catches a wrong starting point: ticks counted from 1970 would read as a
// year in the first century.
TEST(LocalDateTime, NowIsAPlausibleDate) {
  const LocalDateTime now = LocalDateTime::FromTicks(LocalDateTime::Now());
  EXPECT_GE(now.year, 2024);
  EXPECT_LE(now.year, 2200);
}

}  // namespace
}  // namespace Orvane
