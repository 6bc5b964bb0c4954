/*
 * Works an adding machine from single keystrokes: digits collect in CalcEntry, and an operator or
 * Enter makes process() combine the entry with the total in CalcTotal. The operator applied is the
 * one stored earlier; the key just typed takes its place only afterwards, so 5 + 3 * adds first
 * and keeps the * for the next entry. The captions are separate copies, so a changed entry or
 * total reaches the panel only through enter() or DisplayOut().
 */
#include "app/AddingMachine.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/RunError.h"
#include "platform/SoundService.h"

#include <QLocale>
#include <cmath>

namespace {
constexpr int OverflowError = 6; // the run-time error of a number too large for a double

void beep() {
    ctx().sound->beep();
}
} // namespace

double AddingMachine::entryValue(const QString& entry) {
    if (entry == DivByZero) return 0;
    QString number;
    bool point = false;
    bool digit = false;
    for (const QChar c : entry) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digit = true;
            number += c;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    if (!digit) return 0; // "" or "."
    bool ok = false;
    const double v = number.toDouble(&ok); // always a '.' whatever the user's locale
    if (!ok) throw RunError(OverflowError, QStringLiteral("Overflow"));
    return v;
}

// Text that does not convert, such as an empty total, counts as 0, so clearing CalcTotal is enough
// to start afresh.
double AddingMachine::totalValue() const {
    bool ok = false;
    const double v = CalcTotal.toDouble(&ok);
    return ok ? v : 0;
}

void AddingMachine::reset() {
    setOperator(Plus);
    CalcEntry.clear();
    enter();
    CalcTotal.clear();
    DisplayOut();
}

void AddingMachine::enter() {
    m_input = CalcEntry;
}

void AddingMachine::DisplayOut() {
    if (CalcTotal == Overflow) {
        m_output = Overflow;
        return;
    }
    m_output = format::mask(totalValue(), u"0.00", QLocale().decimalPoint()) + QLatin1Char(' ');
}

void AddingMachine::setOperator(int keyAscii) {
    CalcOp = keyAscii;
}

void AddingMachine::process() {
    guard(QStringLiteral("Pool.process"), [&] {
        const double v = entryValue(CalcEntry);
        const double t = totalValue();
        double result = 0;
        switch (CalcOp) {
        case Times: result = t * v; break;
        case Minus: result = t - v; break;
        case Divide:
            // An empty entry is 0 too, so 8 / Enter lands here. The marker goes into the entry and
            // the total keeps its 8.
            if (v == 0) {
                beep();
                CalcEntry = DivByZero;
                enter();
                return;
            }
            result = t / v;
            break;
        default: result = t + v; break;
        }
        if (!std::isfinite(result)) throw RunError(OverflowError, QStringLiteral("Overflow"));
        if (result == 0) result = 0; // no "-0.00"
        // Kept as text with 15 significant digits, so 0.1 + 0.2 is 0.3.
        CalcTotal = QString::number(result, 'g', 15);
        if (totalValue() > Limit) {
            // The marker stays in CalcTotal just long enough for DisplayOut() to copy it; the next
            // sum then starts from 0 while the panel still shows it.
            CalcTotal = Overflow;
            DisplayOut();
            beep();
            CalcTotal.clear();
            CalcEntry.clear();
            enter();
            return;
        }
        DisplayOut();
        CalcEntry.clear();
        enter();
    });
}

void AddingMachine::key(int keyAscii, bool panelOpen) {
    // Only the operation can fail, and it reports its own failure.
    if (panelOpen) return;
    // The marker must go before a digit is added, or entryValue() would stop at its first letter
    // and give 0.
    if (CalcEntry == DivByZero) {
        CalcEntry.clear();
        enter();
    }
    switch (keyAscii) {
    case Times:
    case Plus:
    case Minus:
    case Divide:
        // Without an entry only the operator changes; 5 * + would otherwise multiply the total by
        // 0.
        if (!CalcEntry.isEmpty()) process();
        setOperator(keyAscii);
        break;
    case Enter:
    case LetterL: process(); break;
    case Esc:
        if (CalcEntry.isEmpty()) {
            reset();
        } else {
            CalcEntry.clear();
            enter();
        }
        break;
    case Point:
        CalcEntry += QLatin1Char('.');
        enter();
        break;
    default:
        if (keyAscii >= '0' && keyAscii <= '9') {
            CalcEntry += QChar(keyAscii);
            enter();
        }
        break;
    }
}
