// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "datetime.h"
#include "variant.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// ---- Numbers -------------------------------------------------------------------------

// The print form of a number: "." as decimal point, a leading blank unless negative, no
// leading zero before the point, at most 15 significant digits (" 9", "-2", " .5",
// " 2000.5"). Magnitudes (once rounded to 15 digits) of 1E15 and above, or below 1E-5,
// take the exponent form: the digits with the point after the first, "E", the exponent's
// sign and at least two digits (" 1E+20", " 1.5E-07", "-2.5E+100"). Infinity and
// not-a-number have no text: they fail with Overflow.
std::string NumberText(double x);

// The number a text begins with, read with "." as decimal point after optional leading
// blanks, an optional sign and an optional exponent (E or D); 0 when the text begins with
// no number. A number beyond the range of a double fails with Overflow; one too small
// for it reads as 0.
double NumberValue(std::string_view text);

// The regional text of a value: "," as decimal mark, no grouping, no leading blank,
// whole numbers without a mark, at most 15 significant digits (shortest form): 15 "15",
// 0.125 "0,125", -2 "-2". Exponent form as NumberText's, with ",": "1E+20", "1,5E-07".
// A date-time gives DateTimeText, a text itself, empty the empty text.
std::string ValueText(double x);
std::string ValueText(const Variant& v);

// A value as a double. Texts are read by the regional conventions: optional blanks around,
// an optional leading "-", digits with an optional "," and digits after it, an optional
// exponent ("E" or "e", sign, digits): "12," is 12, "007," is 7, "-0," is 0. The empty
// variant reads as 0. A text that spells no number (the empty text, the lone "-", a "."
// mark) fails with TypeMismatch; one beyond the range of a double fails with Overflow.
// Every text ValueText writes reads back.
double DoubleValue(const Variant& v);

// An integer written by a pattern in which "0" is a digit always written, "," the decimal
// mark, and everything else is literal: FormatNumberText(0, "0,") is "0,". Digits beyond
// the "0"s before the mark are written before the first of them (or before the mark);
// a negative value gets a "-" in front: (5, "000,") "005,", (-1234, "0,0") "-1234,0".
std::string FormatNumberText(std::int32_t value, std::string_view pattern);

// ---- Rounding and 16-bit arithmetic ----------------------------------------------------

// To the nearest integer, halves to the even one; out of range (or not a number) fails
// with Overflow.
std::int16_t RoundToInt16(double x);
std::int32_t RoundToInt32(double x);

// The largest whole number not above x.
double Int(double x);

// 16-bit signed arithmetic; a result out of range fails with Overflow.
std::int16_t Add16(std::int16_t a, std::int16_t b);
std::int16_t Sub16(std::int16_t a, std::int16_t b);
std::int16_t Mul16(std::int16_t a, std::int16_t b);

// ---- Dates and times ---------------------------------------------------------------------

// A time alone (whole part 0) as "hh:mm:ss"; a date alone (no time of day once rounded to
// the nearest second, see DatePart) as "dd/mm/yyyy"; both as "dd/mm/yyyy hh:mm:ss". A
// time alone that rounds up to 24:00:00 is written "00:00:00".
std::string DateTimeText(DateTime v);
// The Italian short date, "dd/mm/yy", for a label that has no room for the year whole; the
// time of day is dropped. Years 100 to 9999, as DatePart.
std::string ShortDateText(DateTime v);

// Texts read as a date-time (blanks around are ignored):
//   times   "h:m", "h:m:s" (one or two digits a field; hours 0-23, minutes and
//           seconds 0-59): "7:5", "07:30", "10:30:00"
//   dates   "d/m/yy", "d/m/yyyy", with "/", "-" or "." between the fields, the same
//           twice; day, month, year in that order; the day must exist in that month. A
//           two-digit year 00-29 is 2000-2029, 30-99 is 1930-1999; one of three or four
//           digits is that year, 100 to 9999: "25/12/00", "1/1/30" (1930), "29.2.2000"
//   both    a date, one or more blanks, a time: "25/12/2000 10:30"
// Anything else fails with TypeMismatch, a lone number included.
DateTime ToDateTime(const Variant& v); // a number, date-time or empty (0) passes as it is
// Whether v is a date-time or a text ToDateTime reads; false for numbers and empty.
bool IsDateText(const Variant& v);

// A text that names a day, read as ToDateTime reads it (a time after the date included);
// a time alone names no day and fails with TypeMismatch, like any other text that is no
// date.
DateTime DateValueOf(std::string_view text);

// The time of day a text reads as (the date part of a date and time is dropped, a date
// alone reads as midnight).
DateTime TimeValueOf(std::string_view text);

// The signed number of midnights from one date-time to another: the difference of their
// days, each the whole part towards zero. Beyond 32 bits fails with Overflow.
std::int32_t DaysBetween(DateTime from, DateTime to);

} // namespace plat
