/*
 * Writes numbers through a mask, reads them back out of text, and rounds them. The two readers
 * take characters from the start and stop at the first that does not fit. truncate and
 * roundHalfEven share meant(), so a double a hair off a whole or a half is treated as exactly
 * that.
 */
#include "platform/Format.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A computed value within a few rounding steps of `target` stands for it: the exact value of a
// product such as 20 × 4.35 is 87 even though the double comes out just below.
bool meant(double value, double target) {
    // The tolerance grows with the target but not below that of 1: about 1.4e-14 near 0 and
    // 1.2e-12 near 87.
    return std::abs(value - target) <= 64 * DBL_EPSILON * std::max(1.0, std::abs(target));
}

} // namespace

QString format::mask(double value, QStringView m, QStringView decimalPoint) {
    const bool percent = m.endsWith(u'%');
    // Taken off first, so that the sign is not counted among the decimals below.
    if (percent) m.chop(1);
    const qsizetype point = m.indexOf(u'.');
    const QStringView whole = point < 0 ? m : m.first(point);
    const QStringView fraction = point < 0 ? QStringView() : m.sliced(point + 1);
    Q_ASSERT_X(
        std::all_of(whole.begin(), whole.end(), [](QChar c) { return c == u'0' || c == u'#'; }) &&
            std::all_of(fraction.begin(), fraction.end(),
                        [](QChar c) { return c == u'0' || c == u'#'; }),
        "format::mask", "a mask is made of 0, # and one point, with % at the end");

    if (!std::isfinite(value)) value = 0;
    if (percent) value *= 100;
    const QString digits = QString::number(std::abs(value), 'f', int(fraction.size()));
    const qsizetype dot = digits.indexOf(u'.');
    QString integer = dot < 0 ? digits : digits.first(dot);
    QString decimals = dot < 0 ? QString() : digits.sliced(dot + 1);

    // Zeros at the end go only down to the number of '0' places: 2.5 through "0.0#" is first
    // "2.50", then "2.5".
    const qsizetype fixedDecimals = fraction.count(u'0');
    while (decimals.size() > fixedDecimals && decimals.endsWith(u'0')) decimals.chop(1);
    const qsizetype minDigits = whole.count(u'0');
    if (integer == u"0" && minDigits == 0) integer.clear();
    // Pads but never cuts, so 123 through "00" still shows all three digits.
    integer = integer.rightJustified(minDigits, u'0');

    QString shown = value < 0 ? QStringLiteral("-") : QString();
    shown += integer;
    if (point >= 0) {
        shown += decimalPoint;
        shown += decimals;
    }
    if (percent) shown += u'%';
    return shown;
}

double format::leadingNumber(QStringView text) {
    QString number;
    bool digits = false;
    bool point = false;
    for (QChar c : text) {
        if (c.isSpace()) continue;
        // A sign counts only before any digit or point; later it ends the number, so "5-3" reads
        // 5.
        if (number.isEmpty() && (c == u'-' || c == u'+')) {
            number += c;
        } else if (isAsciiDigit(c)) {
            number += c;
            digits = true;
        } else if (c == u'.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point ends here as 0.
    if (!digits) return 0;
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (ok) return v;
    if (std::isinf(v)) return std::copysign(DBL_MAX, v);
    return 0; // too small for a double
}

std::optional<int> format::leadingWhole(QStringView text) {
    qint64 n = 0;
    qsizetype i = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        n = n * 10 + (text[i].unicode() - u'0');
        // Checked after each digit, so n never grows past what a qint64 holds, however long the
        // text is.
        if (n > INT_MAX) return std::nullopt;
    }
    if (i == 0) return std::nullopt;
    return int(n);
}

double format::truncate(double value) {
    if (!std::isfinite(value)) return value;
    const double nearest = std::round(value);
    // 86.99999999999999 is within the tolerance of 87 and gives 87; 86.5 also rounds to 87 but is
    // too far off, and is cut to 86.
    return meant(value, nearest) ? nearest : std::trunc(value);
}

double format::roundHalfEven(double value) {
    // From 2^52 on every double is a whole number.
    if (!std::isfinite(value) || std::abs(value) >= 0x1p52) return value;
    const double down = std::floor(value);
    // floor makes this work below zero too: -2.5 has down = -3, which is odd, so the result is -2.
    // Ties end here, so std::round below never has to settle one.
    if (meant(value, down + 0.5)) return std::fmod(down, 2.0) == 0 ? down : down + 1;
    return std::round(value);
}

QString format::monthName(int month) {
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    if (month < 1 || month > 12) return {};
    return QString::fromLatin1(names[month - 1]);
}
