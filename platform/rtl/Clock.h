// Today's local date, replaceable by tests.
#pragma once

#include <string>

struct TCalendarDate {
  int Year;
  int Month;
  int Day;
  bool operator==(const TCalendarDate&) const = default;
};

TCalendarDate Today();
// From now on Today() answers this date until ResetToday(); raises
// EConvertError for a date that does not exist.
void SetTodayForTesting(int year, int month, int day);
void ResetToday();

// "yyyy-mm-dd" with hyphens; raises EConvertError "Invalid date" for a date
// that does not exist (years 1 to 9999).
std::string FormatDateIso(int year, int month, int day);
std::string FormatDateIso(const TCalendarDate& date);
