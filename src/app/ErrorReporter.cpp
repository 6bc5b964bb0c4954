#include "app/ErrorReporter.h"

#include "context/AppContext.h"
#include "app/ErrorBox.h"
#include "app/ErrorReport.h"
#include "platform/ProgramEnd.h"
#include "records/TourCommands.h"

#include <QtDebug>

void ErrorReporter::ReportError(const RunError& error, const QString& procedureTag) {
    const QString report =
        errorreport::reportText(procedureTag, error.description(), error.source(), error.number());
    // A timer may fail while the box waits for its answer; the box cannot be shown twice, so
    // that report goes to the log and its procedure carries on.
    if (m_showing) {
        qWarning().noquote() << report;
        return;
    }
    m_errReport = report;
    if (ShowMessage(m_errReport, 10, 0, 0, 0, 1) != ErrorBox::End) return;

    AppContext& c = ctx();
    if (errorreport::askSaveBeforeEnd(c.simulation(), c.records.autoSave, c.mytour.Closed != 0)) {
        const int answer = c.msgBox(
            QStringLiteral("Auto-save not selected.  Save current tournament before closing?"),
            Msg::YesNo, QStringLiteral("Marovex"));
        if (answer == Msg::Yes) {
            // The save shows its own messages; whatever happens in it, the program ends.
            try {
                SaveTour();
            } catch (...) {
            }
        }
    }
    c.programEnd->endNow();
}

int ErrorReporter::ShowMessage(const QString& text, int, int, int, int, int) {
    m_msgText = text;
    m_showing = true;
    struct Done {
        bool& showing;
        ~Done() { showing = false; }
    } done{m_showing};
    m_msgResult = m_box.WittyShow(m_msgText, m_errReport);
    return m_msgResult;
}
