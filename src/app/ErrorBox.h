#pragma once

#include <QString>

// The program's own error box: shows a report and answers how the program goes on.
class ErrorBox {
public:
    // Its answers (not those of the standard message box).
    static constexpr int Resume = 501;
    static constexpr int End = 503;

    virtual ~ErrorBox() = default;

    // Shows msgText modally until the user answers Resume or End (closing the box counts as
    // Resume); errReport is what its Email button sends.
    virtual int WittyShow(const QString& msgText, const QString& errReport) = 0;
};
