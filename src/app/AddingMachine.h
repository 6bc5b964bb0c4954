#pragma once

#include <QString>

// The main window's adding machine: a running total, the number being typed and the pending
// operator, worked from the keyboard. Its captions are what the panel shows; nothing else in the
// program reads its result. Refusals (a division by zero, a total over the limit) beep once.
class AddingMachine {
public:
    static inline const QString DivByZero = QStringLiteral("Div by 0  ");
    static inline const QString Overflow = QStringLiteral("Overided   ");
    static constexpr double Limit = 9999999.99;

    // Character codes of the keys the machine takes.
    enum Key : int {
        Enter = 13,
        Esc = 27,
        Times = 42,
        Plus = 43,
        Minus = 45,
        Point = 46,
        Divide = 47,
        LetterL = 108, // lower-case "l" works as Enter
    };

    AddingMachine() { reset(); }

    // Operator "+", entry and total emptied: the total reads "0.00 ".
    void reset();
    // Applies the pending operator to the total and the entry.
    void process();
    // Shows the entry as typed.
    void enter();
    // Shows the total with two decimals and a trailing blank, or "Overided   ".
    void DisplayOut();

    // One key typed while the main window is active, by its character code. `panelOpen`: the
    // simulator panel or the player info panel is shown, and the machine leaves the key alone.
    // The key is only looked at, never consumed.
    void key(int keyAscii, bool panelOpen = false); // (once Form_KeyPress)
    // "C": Esc, ignored in the same situations as the key.
    void cancel(bool panelOpen = false) { key(Esc, panelOpen); }

    // The captions: lblOutput (the total), lblinput (the entry), lblSign (the operator).
    const QString& output() const { return m_output; }
    const QString& input() const { return m_input; }
    QString sign() const { return QString(QChar(CalcOp)); }

    // The state, as the main window keeps it: the total as the text of a number (up to 15
    // significant digits, empty = 0), the entry exactly as typed, the operator's character code.
    QString CalcTotal;
    QString CalcEntry;
    int CalcOp = Plus;

    // The value of an entry: digits with the first point as the decimal point; whatever
    // follows a second point is ignored; an empty entry or the division marker is 0.
    static double entryValue(const QString& entry);

private:
    void setOperator(int keyAscii);
    double totalValue() const;

    QString m_output;
    QString m_input;
};
