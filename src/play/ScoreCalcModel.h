#pragma once

#include <QObject>
#include <QString>

// The confirmation window's adding machine (fraCalc) for its two score boxes, as its procedures
// leave it: which box it serves, whether it is open, the running total, the number being typed
// and the pending operator. Its totals go straight into the served score box of the window's
// own model. Like the window, it carries over from one showing to the next.
class ScoreCalcModel : public QObject {
    Q_OBJECT
public:
    // Character codes of the operators.
    static constexpr int Plus = 43;
    static constexpr int Minus = 45;
    static constexpr int Times = 120;     // "x"
    static constexpr int Limit = 9999;    // the largest total of one match
    static constexpr int InputLength = 8; // digits the number being typed takes

    int calcBox = 0;     // the score box served, 0 (winner) or 1 (loser)
    bool open = false;   // the panel shows and the window previews every key
    int CalcSign = Plus; // the pending operator
    QString CalcOutput;  // the running total as text; empty: no total
    QString CalcInput;   // the number being typed, digits only
    QString txtinput;    // what the entry shows

    QString sign() const { return QString(QChar(CalcSign)); }

    // Everything above was changed: the window shows it anew.
    void notify() { emit changed(); }
    // The keyboard goes back to the panel: the focus to its "=" button.
    void focusProcess() { emit processFocusRequested(); }

signals:
    void changed();
    void processFocusRequested();
};
