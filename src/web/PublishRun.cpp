/*
 * Carries one upload from the typed login to the saved records. Publish marks the run as going and
 * copies the tournament, then publish checks the input, reads the keys, connects, logs in and
 * looks up existing rows; a step that ends the run returns an Outcome, and nullopt means go on.
 * look composes the statements before publishHall or publishTournament writes the first row. A
 * statement the server refuses throws Failure, which publish turns into a message after putting
 * the tournament back. refuse, stop and succeed all end through finish, which closes the
 * connection.
 */
#include "web/PublishRun.h"

#include "BuildSettings.h"
#include "app/Links.h"
#include "context/AppContext.h"
#include "records/HallCommands.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "web/WebKeys.h"
#include "web/WebRows.h"

#include <QFileInfo>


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

const QString notSavedLocally =
    QStringLiteral("The records could not be saved on this computer.  The upload itself went "
                   "through:\r\n\r\n");

QString unverifiedServer(const QString& host) {
    return QStringLiteral("The publishing server %1 could not prove who it is: its certificate "
                          "does not come from a trusted authority, or is not made out to that "
                          "name.  Nothing was sent to it.  Please contact us.")
        .arg(host);
}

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

// The base address must bring its own closing slash. The page part takes 19 characters, so with an
// id of 8 a base of up to 43 fits within the 70 kept; beyond that the end of the id is cut.
QString pageLink(const QString& infoUrl) {
    return (infoUrl.trimmed() + QStringLiteral("webtour.php?tourid=") + ctx().mytour.Tid.text())
        .left(70);
}

// The hall record learns who published it; saved only when that changed. False when the save
// failed.
bool hallBookkeeping(const QString& user) {
    AppContext& c = ctx();
    HallRecord& h = c.myhall;
    // Nothing to change counts as saved, so a repeated upload by the same account writes no hall
    // record.
    if (h.WebUser.text() == user && h.Published != 0) return true;
    h.WebUser = user.left(WebUserWidth);
    c.app.frame.showHallLink(h.Hall.text() + QStringLiteral(" on the Web"));
    h.Published = -1;
    return SaveHall();
}

} // namespace

// What one run works with.
struct Run::Attempt {
    bool tournament = false;
    bool localTest = false;
    QString user, password; // the login, trimmed and lower-cased
    QString keysPath;
    SqlConnection::Login login;
    TourRecord tourBefore; // a run that fails leaves the tournament as it was
};

// What the database already holds, and the statements composed before anything is sent.
struct Run::Found {
    // Both hall statements are composed and hallExists picks the one sent; tourStatement is
    // already an insert or an update, as tourExists asked.
    bool hallExists = false, tourExists = false;
    webrow::Statement hallInsert, hallUpdate, tourStatement;
};

QString examplePage() {
    return links::tourPage(QStringLiteral(MAROVEX_INFO_URL), ExampleTourId).toDisplayString();
}

SqlConnection::Login loginOf(const QString& user, const QString& password, const QString& host,
                             const QString& database) {
    SqlConnection::Login l{host, user, password, database, 3306, QString()};
    // Only a valid number after the last colon splits the text: "dbhost:3307" gives dbhost and
    // 3307, while "dbhost:70000" or "dbhost:" stays whole as the host, with port 3306.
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

// The view is complete before the window is told, and the pause comes after, so that a stage can
// be seen even when the next step is quick.
void Run::stage(Lamp lamp, const QString& mess, int bar) {
    view.lamp = lamp;
    view.message = mess;
    view.bar = bar;
    show();
    wait(1);
}

// Runs before the closing message is told, so the window no longer looks busy and the connection
// is not held open while the message box waits.
Outcome Run::finish(Outcome o) {
    view.lamp = Lamp::Unlit;
    view.busy = false;
    view.running = false;
    // An input refusal ends the run before contact has used the connection, so there may be none
    // to close.
    if (ctx().sql) sql().close();
    show();
    return o;
}

// Back to the login, with the box to put right.
Outcome Run::refuse(const QString& text, Focus focus) {
    view.message.clear();
    const Outcome o = finish({End::BackToLogin, focus, false});
    ctx().msgBox(text, Msg::OkOnly);
    return o;
}

// The end of a run that published nothing more.
Outcome Run::stop(const QString& text) {
    const Outcome o = finish({End::Close, Focus::None, false});
    ctx().msgBox(text, Msg::OkOnly);
    return o;
}

// The end of a run whose rows reached the database. The green lamp stays lit while the
// success is told; a record that could not be saved here is told first.
Outcome Run::succeed(const QString& text, bool saved) {
    view.message = saved ? QStringLiteral("Uploading successful") : QString();
    const Outcome o = finish({End::Close, Focus::None, true});
    if (saved) {
        view.lamp = Lamp::Green;
        show();
    }
    ctx().msgBox(saved ? text : notSavedLocally + text, Msg::OkOnly);
    return o;
}

Outcome Run::Publish(const QString& typedUser, const QString& typedPassword, UploadMode mode,
                     bool localTest) {
    // stageShown may let window events run, so a second click can arrive in the middle of a run;
    // it is turned away without touching the view.
    if (m_inProgress) return {End::BackToLogin, Focus::None, false};
    // Set for the whole of the run, its last message included.
    const FlagScope holding(m_inProgress);
    view.running = true;
    Attempt a;
    a.tournament = mode == UploadMode::Tournament;
    a.localTest = localTest;
    // Lower case matters beyond the login: look compares this name exactly with the owner stored
    // in the tournament row.
    a.user = typedUser.trimmed().toLower();
    a.password = typedPassword.trimmed().toLower();
    // Taken before any step can change the tournament; failing paths from look onwards copy it
    // back.
    a.tourBefore = ctx().mytour;
    return publish(a);
}

Outcome Run::publish(Attempt& a) {
    if (std::optional<Outcome> o = checkInput(a)) return *o;
    if (std::optional<Outcome> o = readKeys(a)) return *o;
    if (std::optional<Outcome> o = contact(a)) return *o;
    // connect reports failure by its return value, so only the steps that send statements stand
    // inside the try.
    try {
        if (std::optional<Outcome> o = logIn(a)) return *o;
        Found found;
        if (std::optional<Outcome> o = look(a, found)) return *o;
        return a.tournament ? publishTournament(a, found) : publishHall(a, found);
    } catch (const Failure& f) {
        // Only the tournament in memory is put back here. The description was copied from the
        // connection when the statement failed, before finish closes it.
        ctx().mytour = a.tourBefore;
        return stop(failureText(f.description));
    }
}

// refuse sends the user back to a box that can be retyped; stop is for what no other login would
// cure. Both boxes empty is tested first, or the message would name just the user name.
std::optional<Outcome> Run::checkInput(const Attempt& a) {
    const TourRecord& t = ctx().mytour;
    if (a.user.isEmpty() && a.password.isEmpty())
        return refuse(QStringLiteral("Please fill in the Username and password..."), Focus::User);
    if (a.user.isEmpty()) return refuse(QStringLiteral("Please fill in the Username..."), Focus::User);
    if (a.password.isEmpty())
        return refuse(QStringLiteral("Please fill in your password..."), Focus::Password);
    // The hall keeps no longer a name, and a cut one would never match again.
    if (a.user.size() > WebUserWidth)
        return refuse(QStringLiteral("The user name may have at most %1 characters.")
                          .arg(WebUserWidth),
                      Focus::User);
    // Every tournament without an id would share one row; a new tournament holds the
    // placeholder until its first save gives it one.
    if (a.tournament && (t.Tid.isEmpty() || t.Tid.text() == u"XXXXXXXX"))
        return stop(QStringLiteral("This tournament has no id, so it cannot be published."));
    return std::nullopt;
}

// The keys of the mode, checked before anything is reached with them.
std::optional<Outcome> Run::readKeys(Attempt& a) {
    a.keysPath = ctx().appPath + (a.localTest ? webkeys::LocalFileName : webkeys::LiveFileName);
    WebKeysRecord keys;
    if (const webkeys::Read r = webkeys::read(a.keysPath, keys); r != webkeys::Read::Ok)
        return stop(webkeys::notRegistered(a.keysPath, r));
    const webkeys::Values v = webkeys::values(keys);
    a.login = loginOf(v.user, v.password, v.host, v.database);
    const QString authorities = webkeys::trustedAuthoritiesPath(a.keysPath);
    // Without that file trustedAuthorities stays empty, and the connection then names no
    // authorities of its own to the library.
    if (QFileInfo::exists(authorities)) a.login.trustedAuthorities = authorities;
    return std::nullopt;
}

std::optional<Outcome> Run::contact(Attempt& a) {
    view.note = QStringLiteral("(This might take between 15 and 30 seconds)");
    view.busy = true;
    // connect blocks until it succeeds or gives up, so the stage has to be on the screen first.
    stage(Lamp::Red, QStringLiteral("Contacting publishing center, please wait..."), 0);
    webConnected = sql().connect(a.login);
    if (webConnected) return std::nullopt;
    // Advice to check the internet connection would mislead here, since the server did answer.
    if (sql().lastErrorNumber() == SqlConnection::UnverifiedServer)
        return stop(unverifiedServer(a.login.host));
    return stop(noConnection);
}

std::optional<Outcome> Run::logIn(const Attempt& a) {
    view.note.clear();
    stage(Lamp::Amber, QStringLiteral("Verifying user name & password..."), 1);
    // The name is looked up alone first, so that an unknown user and a wrong password can be told
    // apart and the focus goes to the right box.
    if (!found(webrow::select(QStringLiteral("captainlog"), {QStringLiteral("UserName")},
                              {{QStringLiteral("UserName"), a.user}})))
        return refuse(QStringLiteral("This username does not exist."), Focus::User);
    // The server applies PASSWORD to the typed password and compares the result with the stored
    // one; a row comes back only when name and password both match.
    if (!found({QStringLiteral("SELECT `UserPass` FROM `captainlog` WHERE `UserName`=? AND "
                               "`UserPass`=PASSWORD(?);"),
                {a.user, a.password}}))
        return refuse(QStringLiteral("Wrong password."), Focus::Password);
    stage(Lamp::Blue, QStringLiteral("Access granted. Uploading...."), 1);
    return std::nullopt;
}

// Which rows exist, and every statement composed before anything is written.
std::optional<Outcome> Run::look(const Attempt& a, Found& f) {
    AppContext& c = ctx();
    f.hallExists = found(webrow::select(QStringLiteral("poolhall"), {QStringLiteral("Username")},
                                        {{QStringLiteral("Username"), a.user}}));
    if (a.tournament) {
        send(webrow::select(QStringLiteral("tournament"),
                            {QStringLiteral("Tour"), QStringLiteral("User1")},
                            {{QStringLiteral("Tid"), c.mytour.Tid.text()}}));
        const QList<SqlConnection::Row> rows = sql().rows();
        f.tourExists = !rows.isEmpty();
        // value(1) is User1, the second column asked for. The owner is checked before anything is
        // written, so a refused tournament leaves the hall row untouched too.
        if (f.tourExists && rows.first().value(1) != a.user)
            return stop(QStringLiteral("The tournament id %1 is published by another "
                                       "account: this account cannot update it.")
                            .arg(c.mytour.Tid.text()));
    }
    // The second argument selects the kind: 0 composes an insert, -1 an update. guard reports
    // whether the composing ran through, so a failure here ends the run with the database
    // unchanged.
    const bool composed = guard(QStringLiteral("NewPublish"), [&] {
        f.hallInsert = Hquery(a.user, 0);
        f.hallUpdate = Hquery(a.user, -1);
        if (a.tournament) f.tourStatement = Mquery(a.user, f.tourExists ? -1 : 0);
    });
    if (composed) return std::nullopt;
    c.mytour = a.tourBefore;
    return stop(QStringLiteral("The rows to publish could not be composed, so nothing was sent."));
}

Outcome Run::publishHall(const Attempt& a, const Found& f) {
    AppContext& c = ctx();
    send(f.hallExists ? f.hallUpdate : f.hallInsert);
    // Only an insert must count a row: an update whose values equal the stored ones affects 0 rows
    // and is still a success.
    if (!f.hallExists && sql().affectedRows() < 1) {
        view.message.clear();
        return stop(QStringLiteral("Error publishing Pool hall.  ") + sql().lastError());
    }
    view.message.clear();
    // The test server's pages are never recorded.
    if (!f.hallExists && !a.localTest) c.mytour.WebLink = pageLink(c.myhall.InfoUrl.text());
    const bool saved = hallBookkeeping(a.user);
    return succeed(f.hallExists ? QStringLiteral("Pool hall successfully updated.")
                                : QStringLiteral("Pool hall successfully published.  Use the "
                                                 "hyperlink at the bottom right to view your "
                                                 "listing on the Web."),
                   saved);
}

Outcome Run::publishTournament(const Attempt& a, const Found& f) {
    AppContext& c = ctx();
    send(f.hallExists ? f.hallUpdate : f.hallInsert);
    if (!f.hallExists && sql().affectedRows() < 1) {
        c.mytour = a.tourBefore;
        return stop(QStringLiteral("Error publishing Pool hall, please try again."));
    }
    send(f.tourStatement);
    if (!f.tourExists && sql().affectedRows() < 1) {
        c.mytour = a.tourBefore;
        view.message.clear();
        return stop(QStringLiteral("Error publishing Tournament."));
    }
    view.message.clear();
    // The record is filled in before SaveTour, so that the new status, time and page are part of
    // what is saved.
    record(a);
    bool saved = SaveTour();
    // The call stands before &&, or a failed SaveTour would skip the hall's record.
    saved = hallBookkeeping(a.user) && saved;
    return succeed(f.tourExists ? QStringLiteral("Tournament successfully updated.  Click the "
                                                 "link at the top-right corner of tournament "
                                                 "setup to access the listing.")
                                : QStringLiteral("Tournament successfully published.  Click the "
                                                 "link at the top-right corner of tournament "
                                                 "setup to access the listing."),
                   saved);
}

// The tournament learns its web status, the time of the upload and its page. In local test
// mode the page is the test server's: shown in the setup window, never kept in the record.
void Run::record(const Attempt& a) {
    AppContext& c = ctx();
    // A negative status means none is chosen in the setup; the record then keeps the one it had.
    if (c.setup.webStatus() >= 0) c.mytour.WebStatus = qint16(c.setup.webStatus());
    c.mytour.UploadTime = c.clock->now().toString(QStringLiteral("MM-dd-yyyy hh:mm"));
    if (a.localTest) {
        c.setup.setWebLink(pageLink(LocalInfoUrl).trimmed());
    } else {
        c.mytour.WebLink = pageLink(c.myhall.InfoUrl.text());
        c.setup.setWebLink(c.mytour.WebLink.text());
    }
    c.setup.SetCaption(c.hall, c.mytour);
    SetPubStat();
}

} // namespace publish
