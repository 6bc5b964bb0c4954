#pragma once

#include <QString>
#include <QUrl>

// The texts and rules of the error report, apart from any window.
namespace errorreport {

// The three-line report: procedure, description, source and number, lines joined by CR LF.
QString reportText(const QString& procedureTag, const QString& description, const QString& source,
                   int number);

// Whether ending after an error first offers to save the tournament: only when it would
// otherwise be lost, i.e. no simulation, auto-save off and the tournament not closed.
bool askSaveBeforeEnd(bool simulationRunning, bool autoSave, bool tourClosed);

// What the error box shows around the message.
QString boxText(const QString& msgText);

// The body of the error mail.
QString mailBody(const QString& errReport, qint32 installationId);

// The mail link to the support address with the report as its body. Every character of the
// body is percent-encoded, so line breaks and & # ? + % reach the mail program as written.
QUrl mailLink(const QString& supportAddress, const QString& body);

} // namespace errorreport
