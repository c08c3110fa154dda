#pragma once
// Local wall-clock times as the progress record stores them: 100 ns ticks
// since midnight, 1 January of year 1, in the proleptic Gregorian calendar.
#include <cstdint>

namespace Orvane {

struct LocalDateTime {
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerHour = TicksPerSecond * 3600;
  static constexpr int64_t TicksPerDay = TicksPerHour * 24;

  int32_t year = 1;
  int32_t month = 1;  // 1 .. 12
  int32_t day = 1;    // 1 .. 31
  int32_t hour = 0, minute = 0, second = 0;

  // The calendar date of a tick count (negative counts read as year 1).
  static LocalDateTime FromTicks(int64_t ticks);
  static int64_t ToTicks(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                         int32_t second = 0);
  // The device's local time now.
  static int64_t Now();

  // 1 for 1 January.
  int32_t dayOfYear() const;
};

}  // namespace Orvane
