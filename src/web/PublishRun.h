#pragma once

#include "platform/SqlConnection.h"
#include "web/UploadMode.h"

#include <QString>
#include <functional>
#include <optional>

// The publishing run: the login on the publishing database, the hall row and, for a
// tournament, its row; then the records learn that they were published and are saved. The
// window shows the run's stages and gives it the typed login.
namespace publish {

// The lamp pictures of the stages.
enum class Lamp { Unlit = 117, Red = 118, Amber = 119, Green = 120, Blue = 121 };

// What the window shows of the run.
struct View {
    Lamp lamp = Lamp::Unlit;
    // The stage the run is at, or how it ended (once `lblMess`).
    QString message;
    // The note under it while the run waits (once `lblMessS`).
    QString note;
    int bar = -1;      // which of the two bars is shown; -1 none
    bool busy = false; // the hourglass pointer
    bool running = false;
};

// Where the run leaves the window.
enum class End {
    BackToLogin, // the window stays open for another attempt
    Close,       // the window unloads
};
enum class Focus { None, User, Password };
struct Outcome {
    End end = End::Close;
    Focus focus = Focus::None; // the box to put the focus in, its text selected
    bool published = false;    // the rows reached the database
};

// The base address of the local test server's site, used for the links of a run in local test
// mode instead of the hall's.
inline const QString LocalInfoUrl = QStringLiteral("http://localhost/marovex/");

// The tournament the publishing window's example link shows, and the link's text: its page
// under the publishing site's first-run base address.
inline const QString ExampleTourId = QStringLiteral("MXDEMO01");
QString examplePage();

// The longest account name the hall record keeps.
constexpr int WebUserWidth = 15;

// "host:port" selects another port than 3306.
SqlConnection::Login loginOf(const QString& user, const QString& password, const QString& host,
                             const QString& database);

class Run {
public:
    View view;
    // Called at each change of stage, for the window to repaint and let events run.
    std::function<void()> stageShown;
    // Waits about `seconds` between stages; none in tests.
    std::function<void(int seconds)> pause;
    // The result of the last connect.
    bool webConnected = false;

    // Publishes as the typed login; in local test mode to the local test server, whose page
    // address is shown but never recorded. A call while a run is going, or while its result
    // is still being told, does nothing.
    Outcome Publish(const QString& typedUser, const QString& typedPassword, UploadMode mode,
                    bool localTest = false);
    // From the start of a run until its last message has been read.
    bool inProgress() const { return m_inProgress; }

private:
    struct Attempt;
    struct Found;

    Outcome publish(Attempt& a);
    std::optional<Outcome> checkInput(const Attempt& a);
    std::optional<Outcome> readKeys(Attempt& a);
    std::optional<Outcome> contact(Attempt& a);
    std::optional<Outcome> logIn(const Attempt& a);
    std::optional<Outcome> look(const Attempt& a, Found& found);
    Outcome publishHall(const Attempt& a, const Found& found);
    Outcome publishTournament(const Attempt& a, const Found& found);
    void record(const Attempt& a);

    void stage(Lamp lamp, const QString& mess, int bar);
    Outcome refuse(const QString& text, Focus focus);
    Outcome stop(const QString& text);
    Outcome succeed(const QString& text, bool saved);
    void show();
    void wait(int seconds);
    Outcome finish(Outcome o);

    bool m_inProgress = false;
};

} // namespace publish
