/*
 * Builds the links that leave the program and hands them to the shell. Page links go through
 * onBase and so through webBase, and an empty QUrl stands for failure all the way: the builders
 * pass it on and ShellOpen drops it, so a bad base address opens nothing and shows no message. The
 * help document takes another path, as a local file, and the user is told when no program takes
 * it.
 */
#include "app/Links.h"

#include "BuildSettings.h"
#include "context/AppContext.h"
#include "platform/ShellService.h"
#include "platform/WindowService.h"

#include <QDir>
#include <QUrlQuery>

namespace links {

namespace {
// A value for a query, encoded here: QUrlQuery would take a '%' in it for an escape, and leave
// '+' to be read as a blank.
QString encoded(const QString& value, const QByteArray& keep = {}) {
    // A value of "5% + 1" becomes "5%25%20%2B%201". Characters in `keep` stay as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(value.trimmed(), keep));
}
} // namespace

QUrl webBase(const QString& infoUrl) {
    const QUrl base(infoUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    // setPath leaves a query or fragment in place, so one in the base would trail behind the page
    // added to it.
    if (!base.isValid() || (scheme != u"http"_qs && scheme != u"https"_qs) ||
        base.host().isEmpty() || base.hasQuery() || base.hasFragment())
        return {};
    return base;
}

QUrl onBase(const QString& infoUrl, const QString& page) {
    QUrl link = webBase(infoUrl);
    if (link.isEmpty()) return {};
    // Read in encoded form because setPath takes it back in StrictMode; an escape such as %2F in
    // the base stays an escape.
    QString path = link.path(QUrl::FullyEncoded);
    if (path.isEmpty()) path = QStringLiteral("/"); // "http://host" is the host's root
    // The page is joined straight on to the path: "/pool/" and "index.php" give "/pool/index.php",
    // so a folder's closing slash must come from the base.
    link.setPath(path + page, QUrl::StrictMode);
    return link.isValid() ? link : QUrl();
}

QUrl typedWebPage(const QString& typed) {
    QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    if (!text.contains(u"://"_qs)) text.prepend(u"http://"_qs);
    const QUrl link(text, QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    if (!link.isValid() || (scheme != u"http"_qs && scheme != u"https"_qs) ||
        link.host().isEmpty() || !link.userInfo().isEmpty())
        return {};
    return link;
}

QUrl helpFile(const QString& appPath) {
    return QUrl::fromLocalFile(appPath + HelpFileName);
}

QString helpNotShown(const QString& path) {
    return QStringLiteral("No program on this computer could show the help (an HTML page).  "
                          "The help file is ") +
           QDir::toNativeSeparators(path) + QStringLiteral("; please open it with a web browser.");
}

QUrl faq(const QString& infoUrl) {
    return onBase(infoUrl, QStringLiteral("mxhelp/mxfaq.html"));
}

QUrl home(const QString& infoUrl) {
    return onBase(infoUrl, QString());
}

QUrl hallPage(const QString& infoUrl, const QString& webUser) {
    QUrl link = onBase(infoUrl, QStringLiteral("index.php"));
    // Has to come before setQuery: a query set on an empty QUrl would make it non-empty, and
    // ShellOpen would no longer drop it.
    if (link.isEmpty()) return {};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phall"), encoded(webUser));
    link.setQuery(query);
    return link;
}

QUrl tourPage(const QString& infoUrl, const QString& tourId) {
    QUrl link = onBase(infoUrl, QStringLiteral("webtour.php"));
    if (link.isEmpty()) return {};
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("tourid"), encoded(tourId));
    link.setQuery(query);
    return link;
}

QUrl signUp(const QString& infoUrl, qint32 installationId, const QString& hall, const QString& city,
            const QString& email) {
    QUrl link = onBase(infoUrl, QStringLiteral("user.php"));
    if (link.isEmpty()) return {};
    QUrlQuery query;
    // An id of 12 gives "A12_"; encoding leaves these characters unchanged.
    query.addQueryItem(QStringLiteral("softid"),
                       encoded(u"A"_qs + QString::number(installationId) + u"_"_qs));
    // The slash between hall and city stays as it is; everything else in them is encoded.
    query.addQueryItem(QStringLiteral("client"),
                       encoded(hall.trimmed() + u"/"_qs + city.trimmed(), "/"));
    if (!email.trimmed().isEmpty()) query.addQueryItem(QStringLiteral("email"), encoded(email));
    link.setQuery(query);
    return link;
}

} // namespace links

void ShellOpen(const QUrl& link) {
    if (link.isEmpty()) return;
    ctx().shell->open(link);
}

void ShellOpen(const QString& address) {
    ShellOpen(QUrl(address.trimmed(), QUrl::StrictMode));
}

void OpenSignUp(const HallLinkFields& hall) {
    ShellOpen(
        links::signUp(hall.InfoUrl, MAROVEX_INSTALLATION_ID, hall.Hall, hall.City, hall.Email));
}

void links::openHelpFile() {
    AppContext& c = ctx();
    const QUrl help = links::helpFile(c.appPath);
    // A help file the shell was never told of opens nothing, like any link it refuses; one
    // that no program takes is said, so the user can open it by hand.
    if (!c.shell->isAllowed(help) || c.shell->open(help)) return;
    c.msgBox(links::helpNotShown(help.toLocalFile()), Msg::OkOnly);
}

void links::openFaq(const QString& infoUrl) {
    ShellOpen(links::faq(infoUrl));
}

void links::openHallPage(const QString& infoUrl, const QString& webUser) {
    ShellOpen(links::hallPage(infoUrl, webUser));
}

void links::openHomePage(const QString& infoUrl) {
    ShellOpen(links::home(infoUrl));
}

void links::openSignUpPage(const HallLinkFields& hall) {
    OpenSignUp(hall);
}

void links::showHowToReach() {
    ctx().windows->showWelcome();
}

void links::openExistingTour(const std::function<void()>& mnuOpen) {
    // Calling an empty std::function would throw, so the command is tested before it runs.
    guard(QStringLiteral("imaBCAC"), [&] {
        if (mnuOpen) mnuOpen();
    });
}
