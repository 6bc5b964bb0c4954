#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Numbers as the program shows and reads them, and the names of the months.
namespace format {

// `value` through a number mask: '0' is a digit always shown, '#' a digit shown only when it
// counts; at most one '.' (always shown when the mask has it); a trailing '%' shows the value
// times 100 followed by "%". Decimals are rounded, halves away from zero; no thousands
// separators. So "###0.00" shows 5 as "5.00", "00" shows 7 as "07", "###" shows 0 as nothing,
// "##.0" shows 0 as ".0" and "#0.0%" shows 0.125 as "12.5%". A value that is not finite shows
// as 0. The point shows as `decimalPoint` (the user's separator, where that is wanted).
QString mask(double value, QStringView mask, QStringView decimalPoint = u".");

// The number a typed text starts with: blanks are ignored wherever they stand, then an
// optional sign, then digits with at most one decimal point; reading stops at any other
// character (a second point too). A text without digits reads 0; a number too long for a
// double reads as the largest one.
double leadingNumber(QStringView text);

// The whole number of the digits a list entry starts with ("05 min." is 5, "16  players" 16):
// no blanks, no sign, no decimals. None when the text does not start with a digit or its
// digits do not fit an int.
std::optional<int> leadingWhole(QStringView text);

// The whole part of `value`, toward zero, of the exact value meant: a result a few rounding
// steps below (or above) a whole number counts as that number, so 20 × 4.35 gives 87.
double truncate(double value);

// `value` rounded to a whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4),
// judged on the exact value meant as truncate() does. A value that is not finite is returned
// as it is.
double roundHalfEven(double value);

// The English name of month 1..12 ("January"); empty for any other number.
QString monthName(int month);

} // namespace format
