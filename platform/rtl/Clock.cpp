/*
 * Gives today's date from the system clock, or a fixed date once one is set, and writes dates as
 * ISO text. The fixed date is shared by all threads and guarded by a mutex.
 */
#include "platform/rtl/Clock.h"

#include <ctime>
#include <mutex>
#include <optional>

#include "platform/rtl/Exceptions.h"

namespace {

std::mutex fixedTodayGuard;
std::optional<TCalendarDate> fixedToday;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void CheckDate(int year, int month, int day) {
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes the table. February has 29 days in 2024 and 2000, but
  // 28 in 1900.
  const bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                     day <= kMonthDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  if (!valid) throw EConvertError("Invalid date");
}

std::string Padded(int value, size_t width) {
  std::string text = std::to_string(value);
  return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

}  // namespace

TCalendarDate Today() {
  {
    std::lock_guard lock(fixedTodayGuard);
    if (fixedToday) return *fixedToday;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Fills a local buffer, unlike localtime, whose result is shared. Years count from 1900 and
  // months from 0.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void SetTodayForTesting(int year, int month, int day) {
  // Checked first, so an invalid date leaves the current setting unchanged.
  CheckDate(year, month, day);
  std::lock_guard lock(fixedTodayGuard);
  fixedToday = TCalendarDate{year, month, day};
}

void ResetToday() {
  std::lock_guard lock(fixedTodayGuard);
  fixedToday.reset();
}

std::string FormatDateIso(int year, int month, int day) {
  CheckDate(year, month, day);
  return Padded(year, 4) + "-" + Padded(month, 2) + "-" + Padded(day, 2);
}

std::string FormatDateIso(const TCalendarDate& date) {
  return FormatDateIso(date.Year, date.Month, date.Day);
}
