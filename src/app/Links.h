#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// The links that lead out of the program: the help document, the online FAQ, the home page,
// the hall's page and the sign-up page, all but the help document under the web base address
// (the hall record's InfoUrl). Values are encoded into the links, never pasted in, and a base
// that is not an absolute http or https address gives no link at all: nothing opens.
namespace links {

// The help document beside the program.
inline const QString HelpFileName = QStringLiteral("MXhelp.html");

// The trimmed base when it is an absolute http or https address with a host and without a query
// or fragment; otherwise an empty QUrl.
QUrl webBase(const QString& infoUrl);
// `page` (plain, already safe text) appended to the base's path; empty without a valid base.
QUrl onBase(const QString& infoUrl, const QString& page);

// An address typed into a box as a web page: http or https with a host, "http://" put before
// a text without a scheme ("www.example.com"); empty when the text is no such address.
QUrl typedWebPage(const QString& typed);

QUrl helpFile(const QString& appPath);
// What the user is told when no program takes the help file at `path`.
QString helpNotShown(const QString& path);
QUrl faq(const QString& infoUrl);
QUrl home(const QString& infoUrl);
QUrl hallPage(const QString& infoUrl, const QString& webUser);
// webtour.php with the tournament id.
QUrl tourPage(const QString& infoUrl, const QString& tourId);
// user.php with softid "A<id>_", client "<hall>/<city>" and, when the hall has one, email.
QUrl signUp(const QString& infoUrl, qint32 installationId, const QString& hall, const QString& city,
            const QString& email);

} // namespace links

// What the hall-based links read of the hall record (trimmed or not; they trim).
struct HallLinkFields {
    QString InfoUrl;
    QString WebUser;
    QString Hall;
    QString City;
    QString Email;
};

// Asks the shell to open a link; its answer is not looked at. A link the shell refuses (not
// http, https or mailto, not the help document) or an empty one opens nothing.
void ShellOpen(const QUrl& link);
// The same for an address typed as text; it is read strictly, not guessed at.
void ShellOpen(const QString& address);

void OpenSignUp(const HallLinkFields& hall);

namespace links {
// Commands of the main window, each with what it needs of the hall.
void openHelpFile(); // Help: the help document
// Help: "Online FAQ...", and the FAQ picture over the chart.
void openFaq(const QString& infoUrl);
void openHallPage(const QString& infoUrl, const QString& webUser); // the hall page picture
void openHomePage(const QString& infoUrl);                         // the home page logo
void openSignUpPage(const HallLinkFields& hall);                   // Help: sign-up for update info
void showHowToReach();                                             // Help: "How to reach us..."
void openExistingTour(const std::function<void()>& mnuOpen);       // "Open existing Tournament..."
} // namespace links
