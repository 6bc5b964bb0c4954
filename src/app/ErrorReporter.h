#pragma once

#include "platform/ErrorGuard.h"

class ErrorBox;

// The program's error reporter: builds the report of a failure, shows it in the error box and,
// when the user chooses End, offers to save an unsaved tournament and ends the program.
class ErrorReporter : public ErrorSink {
public:
    explicit ErrorReporter(ErrorBox& box)
        : m_box(box) {}

    void report(const RunError& error, const QString& procedureTag) override {
        ReportError(error, procedureTag);
    }

    // Returns when the user chooses Resume; does not return after End.
    void ReportError(const RunError& error, const QString& procedureTag);

    // Shows text in the error box and gives its answer (ErrorBox::Resume or ErrorBox::End).
    // The further numbers are accepted and not used.
    int ShowMessage(const QString& text, int = 10, int = 0, int = 0, int = 0, int = 1);

    const QString& errReport() const { return m_errReport; }
    const QString& msgText() const { return m_msgText; }
    int msgResult() const { return m_msgResult; }

private:
    ErrorBox& m_box;
    QString m_errReport;
    QString m_msgText;
    int m_msgResult = 0;
    bool m_showing = false;
};
