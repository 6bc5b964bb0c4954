#include "web/PublishRun.h"

#include "context/AppContext.h"
#include "records/HallCommands.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "web/WebKeys.h"
#include "web/WebRows.h"


namespace publish {

namespace {

const QString tag = QStringLiteral("Publish");

// A statement the server turned down, or a run that cannot go on: the run's failure message.
struct Failure {
    QString description;
};

QString failureText(const QString& description) {
    return QStringLiteral("An error occur during this operation.  Please contact support and "
                          "provide the following error description...\r\n\r\n") +
           description + QStringLiteral("\r\n\r\nWe apologize for the inconvenience.");
}

const QString noConnection = QStringLiteral(
    "Unable to connect. Please ensure that you have an active internet connection and retry.  "
    "If you have an active connection, please ensure that the connection file \"MXV2.mxw\" is "
    "in the same directory as the program.  If the error persist, please contact us.  We "
    "apologize for any inconvenience.");

const QString notSavedLocally = QStringLiteral(
    "\r\n\r\nThe upload succeeded, but the records could not be saved on this computer.");

SqlConnection& sql() {
    return ctx().sql.get();
}

// Sends one statement; a refusal is the run's failure.
void send(const webrow::Statement& s) {
    if (!sql().execute(s.text, s.parameters)) throw Failure{sql().lastError()};
}

bool found(const webrow::Statement& s) {
    send(s);
    return !sql().rows().isEmpty();
}

QString pageLink(const QString& infoUrl) {
    return (infoUrl.trimmed() + QStringLiteral("webtour.php?tourid=") + ctx().mytour.Tid.text())
        .left(70);
}

// The hall record learns who published it; saved only when that changed. False when the save
// failed.
bool hallBookkeeping(const QString& user) {
    AppContext& c = ctx();
    HallRecord& h = c.myhall;
    if (h.WebUser.text() == user && h.Published != 0) return true;
    h.WebUser = user.left(WebUserWidth);
    c.app.frame.showHallLink(h.Hall.text() + QStringLiteral(" on the Web"));
    h.Published = -1;
    return SaveHall();
}

} // namespace

SqlConnection::Login loginOf(const QString& user, const QString& password, const QString& host,
                             const QString& database) {
    SqlConnection::Login l{host, user, password, database, 3306};
    const qsizetype colon = host.lastIndexOf(u':');
    if (colon > 0) {
        bool ok = false;
        const uint port = host.mid(colon + 1).toUInt(&ok);
        if (ok && port > 0 && port <= 65535) {
            l.host = host.left(colon);
            l.port = quint16(port);
        }
    }
    return l;
}

void Run::show() {
    if (stageShown) stageShown();
}

void Run::wait(int seconds) {
    if (pause) pause(seconds);
}

Outcome Run::finish(Outcome o) {
    view.lamp = Lamp::Unlit;
    view.busy = false;
    view.running = false;
    if (ctx().sql) sql().close();
    show();
    return o;
}

Outcome Run::Publish(const QString& typedUser, const QString& typedPassword,
                     WindowService::UploadMode mode, bool localTest) {
    if (view.running) return {End::BackToLogin, Focus::None, false};
    view.running = true;
    AppContext& c = ctx();
    const bool tournament = mode == WindowService::UploadMode::Tournament;
    const auto refuse = [&](const QString& text, Focus focus) {
        view.lblMess.clear();
        Outcome o = finish({End::BackToLogin, focus, false});
        c.msgBox(text, Msg::OkOnly);
        return o;
    };
    const auto stop = [&](const QString& text) {
        Outcome o = finish({End::Close, Focus::None, false});
        c.msgBox(text, Msg::OkOnly);
        return o;
    };

    // The input.
    const QString u = typedUser.trimmed().toLower(), p = typedPassword.trimmed().toLower();
    if (u.isEmpty() && p.isEmpty())
        return refuse(QStringLiteral("Please fill in the Username and password..."), Focus::User);
    if (u.isEmpty()) return refuse(QStringLiteral("Please fill in the Username..."), Focus::User);
    if (p.isEmpty())
        return refuse(QStringLiteral("Please fill in your password..."), Focus::Password);
    // The hall keeps no longer a name, and a cut one would never match again.
    if (u.size() > WebUserWidth)
        return refuse(QStringLiteral("The user name may have at most %1 characters.")
                          .arg(WebUserWidth),
                      Focus::User);
    // Every tournament without an id would share one row; a new tournament holds the
    // placeholder until its first save gives it one.
    if (tournament && (c.mytour.Tid.isEmpty() || c.mytour.Tid.text() == u"XXXXXXXX"))
        return stop(QStringLiteral("This tournament has no id, so it cannot be published."));

    // The keys; the local test server's address serves this run's links alone.
    const QString infoUrl = localTest ? LocalInfoUrl : c.myhall.InfoUrl.text();
    const QString keysPath =
        c.appPath + (localTest ? webkeys::LocalFileName : webkeys::LiveFileName);
    WebKeysRecord keys;
    if (const webkeys::Read r = webkeys::read(keysPath, keys); r != webkeys::Read::Ok)
        return stop(webkeys::notRegistered(keysPath, r));
    const webkeys::Values v = webkeys::values(keys);

    // Contacting.
    view.bar = 0;
    view.lblMess = QStringLiteral("Contacting publishing center, please wait...");
    view.lblMessS = QStringLiteral("(This might take between 15 and 30 seconds)");
    view.lamp = Lamp::Red;
    view.busy = true;
    show();
    wait(1);
    webConnected = sql().connect(loginOf(v.user, v.password, v.host, v.database));
    if (!webConnected) return stop(noConnection);

    // A run that fails leaves the tournament as it was (composing its row notes the status).
    const TourRecord tourBefore = c.mytour;
    try {
        // The login.
        view.lblMessS.clear();
        view.lamp = Lamp::Amber;
        view.lblMess = QStringLiteral("Verifying user name & password...");
        view.bar = 1;
        show();
        wait(1);
        if (!found(webrow::select(QStringLiteral("captainlog"), {QStringLiteral("UserName")},
                                  {{QStringLiteral("UserName"), u}})))
            return refuse(QStringLiteral("This username does not exist."), Focus::User);
        if (!found({QStringLiteral("SELECT `UserPass` FROM `captainlog` WHERE `UserName`=? AND "
                                   "`UserPass`=PASSWORD(?);"),
                    {u, p}}))
            return refuse(QStringLiteral("Wrong password."), Focus::Password);
        view.lamp = Lamp::Blue;
        view.lblMess = QStringLiteral("Access granted. Uploading....");
        show();
        wait(1);

        // Every statement is composed before anything is sent.
        webrow::Statement hallInsert, hallUpdate, tourStatement;
        const bool hallExists = found(webrow::select(
            QStringLiteral("poolhall"), {QStringLiteral("Username")},
            {{QStringLiteral("Username"), u}}));
        bool tourExists = false;
        if (tournament) {
            send(webrow::select(QStringLiteral("tournament"),
                                {QStringLiteral("Tour"), QStringLiteral("User1")},
                                {{QStringLiteral("Tid"), c.mytour.Tid.text()}}));
            const QList<SqlConnection::Row> rows = sql().rows();
            tourExists = !rows.isEmpty();
            if (tourExists && rows.first().value(1) != u)
                return stop(QStringLiteral("The tournament id %1 is published by another "
                                           "account: this account cannot update it.")
                                .arg(c.mytour.Tid.text()));
        }
        const bool composed = guard(QStringLiteral("NewPublish"), [&] {
            hallInsert = Hquery(u, 0);
            hallUpdate = Hquery(u, -1);
            if (tournament) tourStatement = Mquery(u, tourExists ? -1 : 0);
        });
        if (!composed) {
            c.mytour = tourBefore;
            return stop(QStringLiteral("The rows to publish could not be composed, so nothing "
                                       "was sent."));
        }

        // The hall row.
        send(hallExists ? hallUpdate : hallInsert);
        if (!hallExists && sql().affectedRows() < 1) {
            if (tournament) {
                c.mytour = tourBefore;
                return stop(QStringLiteral("Error publishing Pool hall, please try again."));
            }
            view.lblMess.clear();
            return stop(QStringLiteral("Error publishing Pool hall.  ") + sql().lastError());
        }

        if (!tournament) {
            view.lblMess.clear();
            if (!hallExists) c.mytour.WebLink = pageLink(infoUrl);
            const bool saved = hallBookkeeping(u);
            view.lblMess = QStringLiteral("Uploading successful");
            view.lamp = Lamp::Green;
            Outcome o = finish({End::Close, Focus::None, true});
            view.lamp = Lamp::Green; // the lamp stays lit while the message is read
            show();
            c.msgBox((hallExists ? QStringLiteral("Pool hall successfully updated.")
                                 : QStringLiteral("Pool hall successfully published.  Use the "
                                                  "hyperlink at the bottom right to view your "
                                                  "listing on the Web.")) +
                         (saved ? QString() : notSavedLocally),
                     Msg::OkOnly);
            return o;
        }

        // The tournament row.
        send(tourStatement);
        if (!tourExists && sql().affectedRows() < 1) {
            c.mytour = tourBefore;
            view.lblMess.clear();
            return stop(QStringLiteral("Error publishing Tournament."));
        }
        view.lblMess.clear();
        for (int i = 0; i <= 4; ++i)
            if (c.setup.webStatusChecked(i)) {
                c.mytour.WebStatus = qint16(i);
                break;
            }
        c.mytour.UploadTime = c.clock->now().toString(QStringLiteral("MM-dd-yyyy hh:mm"));
        c.mytour.WebLink = pageLink(infoUrl);
        c.setup.lblWebLink = c.mytour.WebLink.text();
        c.setup.SetCaption(c.hall, c.mytour);
        SetPubStat();
        bool saved = SaveTour();
        saved = hallBookkeeping(u) && saved;
        view.lblMess = QStringLiteral("Uploading successful");
        Outcome o = finish({End::Close, Focus::None, true});
        view.lamp = Lamp::Green;
        show();
        c.msgBox((tourExists ? QStringLiteral("Tournament successfully updated.  Click the link "
                                              "at the top-right corner of tournament setup to "
                                              "access the listing.")
                             : QStringLiteral("Tournament successfully published.  Click the "
                                              "link at the top-right corner of tournament setup "
                                              "to access the listing.")) +
                     (saved ? QString() : notSavedLocally),
                 Msg::OkOnly);
        return o;
    } catch (const Failure& f) {
        c.mytour = tourBefore;
        return stop(failureText(f.description));
    }
}

} // namespace publish
