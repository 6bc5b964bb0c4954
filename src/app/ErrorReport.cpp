/*
 * Builds the wording of an error report in layers: reportText() makes the bare report, boxText()
 * wraps a message for the error box, mailBody() wraps the report for a mail, and mailLink() turns
 * such a body into a mailto link. The results depend on the arguments alone; no window or program
 * state is touched.
 */
#include "app/ErrorReport.h"

#include <QUrlQuery>

namespace errorreport {

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString reportText(const QString& procedureTag, const QString& description, const QString& source,
                   int number) {
    return QStringLiteral("Procedure: ") + procedureTag + QStringLiteral(". ") + crlf +
           QStringLiteral("Description: ") + description + QStringLiteral(". ") + crlf +
           QStringLiteral("Source: ") + source + QStringLiteral(" / Error # ") +
           QString::number(number);
}

bool askSaveBeforeEnd(bool simulationRunning, bool autoSave, bool tourClosed) {
    return !simulationRunning && !autoSave && !tourClosed;
}

QString boxText(const QString& msgText) {
    return QStringLiteral("An unexpected error has occurred.  Please use 'E-mail' and support "
                          "will look into it right away.") +
           crlf + crlf + msgText + crlf + crlf +
           QStringLiteral("We apologize for the inconvenience.");
}

QString mailBody(const QString& errReport, qint32 installationId) {
    return QStringLiteral("The following error occured during a session...  ") + errReport +
           QStringLiteral("  Software Id ") + QStringLiteral("ID:") +
           QString::number(installationId) +
           QStringLiteral(".  Thank you for reporting the error.");
}

// The body is encoded before it enters the query, so "50% + 1" travels as 50%25%20%2B%201. The
// encoded form is plain ASCII, so reading it as Latin-1 loses nothing, whatever letters the report
// holds.
QUrl mailLink(const QString& supportAddress, const QString& body) {
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(supportAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("MarovexV2_error"));
    // Pre-encoded: the query would otherwise take a '%' in the report for an escape and leave
    // '+' to be read as a blank.
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    link.setQuery(query);
    return link;
}

} // namespace errorreport
