/*
 * Converts between calendar dates and tick counts by integer arithmetic. Both directions count
 * years from 1 March, so the leap day falls at the end of the counted year, and work in eras of
 * 400 years, or 146097 days, after which the calendar repeats. Now passes the device's broken-down
 * local time through ToTicks, so it carries whole seconds.
 */
#include "game/progression/local_date_time.h"

#include <ctime>

namespace Orvane {
namespace {

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Days from 1 January of year 1 to the given date (days_from_civil, shifted).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February belong to the year before: 1 January of year 1 becomes y = 0 with doy
  // 306, and the result is day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719162 days lie between 0001-01-01 and 1970-01-01.
  return era * 146097 + doe - 719468 + 719162;
}

}  // namespace

int64_t LocalDateTime::ToTicks(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                               int32_t second) {
  const int64_t days = DaysFromCivil(year, month, day);
  return days * TicksPerDay + (int64_t(hour) * 3600 + int64_t(minute) * 60 + second) * TicksPerSecond;
}

LocalDateTime LocalDateTime::FromTicks(int64_t ticks) {
  if (ticks < 0) ticks = 0;
  const int64_t days = ticks / TicksPerDay;
  int64_t rest = (ticks % TicksPerDay) / TicksPerSecond;
  // civil_from_days, with day 0 = 0001-01-01.
  const int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on an era's final day: a
  // doe of 146096 gives 399, and without the term 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  LocalDateTime t;
  t.day = int32_t(doy - (153 * mp + 2) / 5 + 1);
  t.month = int32_t(mp < 10 ? mp + 3 : mp - 9);
  t.year = int32_t(yoe + era * 400 + (t.month <= 2));
  t.hour = int32_t(rest / 3600);
  rest %= 3600;
  t.minute = int32_t(rest / 60);
  t.second = int32_t(rest % 60);
  return t;
}

int32_t LocalDateTime::dayOfYear() const {
  static constexpr int32_t kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int32_t m = month < 1 ? 1 : (month > 12 ? 12 : month);
  // 1 March is day 60 in a common year and 61 in a leap year.
  return kBefore[m - 1] + day + (m > 2 && IsLeap(year) ? 1 : 0);
}

int64_t LocalDateTime::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ToTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace Orvane
