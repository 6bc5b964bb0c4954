/*
 * Runs a small running-total calculator over the two score boxes of the result confirmation
 * window. Typed digits gather in CalcInput, and an operator, Enter or the equals button applies
 * them to CalcOutput with the sign chosen earlier. Each accepted total is written straight into
 * the box selected by calcBox, so there is no separate step to take the result over. Panel buttons
 * and previewed keys share the same digit and operator handlers.
 */
#include "play/ScoreCalc.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/RunError.h"

namespace scorecalc {
namespace {
using Calc = ScoreCalcModel;

Calc& calc() {
    return ctx().play.scoreCalc;
}
WinConfModel& window() {
    return ctx().play.winConf;
}
QString& servedBox() {
    return window().scores(calc().calcBox);
}
WinConfModel::Box boxOf(int index) {
    return index == 0 ? WinConfModel::Box::WinnerScore : WinConfModel::Box::LoserScore;
}

double valueOf(const QString& text) {
    return format::leadingNumber(text);
}

bool isDigit(int key) {
    return key >= '0' && key <= '9';
}
bool isOperator(int key) {
    return key == Calc::Plus || key == Calc::Minus || key == Calc::Times;
}
int readKey(int key) {
    return key == '*' ? Calc::Times : key;
}

void digitKey(int key) {
    Calc& k = calc();
    // Digits beyond InputLength are dropped silently.
    if (k.CalcInput.size() < Calc::InputLength) k.CalcInput += QChar(key);
    enter();
}

void operatorKey(int key) {
    Calc& k = calc();
    // The number already typed belongs to the previous sign, so it is applied before the new one
    // is stored. With nothing typed, just the sign changes.
    if (!k.CalcInput.isEmpty()) process();
    k.CalcSign = key;
}

void clearKey() {
    Calc& k = calc();
    // Clearing goes in stages. With total 8 and 3 typed, the first press drops the 3, the second
    // empties the total and the box, and the third closes the panel.
    if (!k.CalcInput.isEmpty()) {
        k.CalcInput.clear();
        enter();
        return;
    }
    if (k.CalcOutput.isEmpty()) CloseCalc();
    k.CalcOutput = QStringLiteral("0");
    servedBox().clear();
    window().notify();
    reset();
}

// The typed number applied to the total by the pending sign; a total out of bounds is refused.
void applyInput(Calc& k) {
    if (k.CalcInput.isEmpty()) {
        CloseCalc();
        return;
    }
    const double v = valueOf(k.CalcInput);
    if (k.CalcOutput.isEmpty()) k.CalcOutput = QStringLiteral("0");
    const double t = valueOf(k.CalcOutput);
    const double r = k.CalcSign == Calc::Minus ? t - v : k.CalcSign == Calc::Times ? t * v : t + v;
    // A refusal discards the typed number but keeps the total and sign: 3 minus 5 gives -2, so the
    // total stays 3.
    const char16_t* refusal = r > Calc::Limit ? TooHighText : r < 0 ? NegativeText : nullptr;
    if (refusal) {
        ctx().msgBox(QString::fromUtf16(refusal));
        k.txtinput.clear();
        k.CalcInput.clear();
        return;
    }
    // Fifteen significant digits keep whole totals below 10^15 out of exponent notation.
    k.CalcOutput = QString::number(r, 'g', 15);
    DisplayOut();
    k.CalcInput.clear();
    enter();
}

// The panel hides and keys are no longer previewed; the served box is the window's again.
void hidePanel() {
    Calc& k = calc();
    k.txtinput.clear();
    k.open = false;
}
} // namespace

void PicCalcOn(int index, QChar sign) {
    Calc& k = calc();
    bool opened = false;
    guard(QStringLiteral("PicCalcOn"), [&] {
        if (index < 0 || index > 1) RunError::subscript(index);
        // Switching to the other box closes the panel first, so the test below reopens it there;
        // the same box again toggles it shut. calcBox must be set before reset, which reads the
        // served box.
        if (k.calcBox != index) hidePanel();
        k.calcBox = index;
        if (!k.open) {
            k.open = true;
            reset();
            // Must follow reset, which puts the sign back to plus. Opening with minus on a box
            // holding 5, then typing 2 and Enter, leaves 3.
            k.CalcSign = sign.unicode();
            opened = true;
        } else {
            k.open = false;
        }
    });
    k.notify();
    if (opened) k.focusProcess();
}

void reset() {
    Calc& k = calc();
    k.CalcSign = Calc::Plus;
    k.CalcInput.clear();
    enter();
    if (valueOf(servedBox()) == 0 && valueOf(k.CalcOutput) == 0) {
        k.CalcOutput.clear();
        DisplayOut();
    } else {
        // The box is the authority: a score typed by hand, or a total left from the other box, is
        // replaced by what the box holds now.
        k.CalcOutput = servedBox();
    }
    DisplayOut();
}

void process() {
    Calc& k = calc();
    applyInput(k);
    k.notify();
}

void enter() {
    Calc& k = calc();
    k.txtinput = k.CalcInput;
}

void DisplayOut() {
    const QString& total = calc().CalcOutput;
    // A zero total shows as an empty box.
    servedBox() = valueOf(total) != 0 ? total : QString();
    window().notify();
}

void CloseCalc() {
    Calc& k = calc();
    if (!k.open) return;
    // Closed before the focus moves, so a boxFocused call caused by that move finds nothing left
    // to dismiss.
    hidePanel();
    k.notify();
    window().focus(boxOf(k.calcBox));
}

void boxButton(int index) {
    PicCalcOn(index, QLatin1Char('+'));
}

void key(int index) {
    Calc& k = calc();
    if (!k.open) return; // its keys show only while open
    guard(QStringLiteral("Command1"), [&] {
        k.focusProcess();
        // Indexes 0 to 9 are the digits, 10 clears and 12 to 14 are the operators; 11 is no key
        // and is reported like any index out of range.
        if (index >= 0 && index <= 9)
            digitKey('0' + index);
        else if (index == 10)
            clearKey();
        else if (index >= 12 && index <= 14)
            operatorKey(index == 12 ? Calc::Plus : index == 13 ? Calc::Minus : Calc::Times);
        else
            RunError::subscript(index);
    });
    k.notify();
}

void equals() {
    process();
}

bool previewKey(int keyAscii) {
    Calc& k = calc();
    if (!k.open) return false;
    const int key = readKey(keyAscii);
    if (key == Esc)
        CloseCalc();
    else if (isOperator(key))
        operatorKey(key);
    else if (key == Enter)
        k.CalcInput.isEmpty() ? CloseCalc() : process();
    else if (isDigit(key))
        digitKey(key);
    k.notify();
    // A digit gives false although it has been added above; any other key gives true while the
    // panel is open, even one that did nothing.
    return !isDigit(key);
}

bool boxKey(int index, int keyAscii) {
    if (calc().open) return false;
    const int key = readKey(keyAscii);
    if (key != Enter && !isOperator(key)) return false;
    // Enter opens the panel ready to add, while an operator key becomes the first sign.
    PicCalcOn(index, QChar(key == Enter ? Calc::Plus : key));
    return true;
}

void boxFocused(int) {
    // Already in a score box: closing leaves it there, even when the machine served the other.
    dismiss();
}

// Unlike CloseCalc, this leaves the focus where the user put it.
void dismiss() {
    Calc& k = calc();
    if (!k.open) return;
    hidePanel();
    k.notify();
}

} // namespace scorecalc
