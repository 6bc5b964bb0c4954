// playtour: plays a tournament through match play's own model code, with no window.
//   playtour [--dir DIR] [--seed N] [SCRIPT]
// Commands come from SCRIPT, or from standard input, one a line; blank lines and lines starting
// with '#' are skipped. It runs in a fresh program folder (a first-run hall), or in DIR with its
// Data folder, as the program would. Message boxes answer with their first button unless
// "answer" said otherwise, and every text shown (message boxes, error reports and the flashing
// message line) is kept for "messages". The confirmation window takes the games and scores a
// "win" or "lost" gave and presses "Correct"; when "Correct" is refused it presses "Incorrect".
// A line that cannot be read, or a position or table out of range, ends the run with 2; what
// the program refuses (with its message) is no error. A request the program offers no way to
// make (a rack that does not show, a result item that is disabled) is noted on standard error
// and changes nothing. Random draws come from a generator with a fixed seed, so a run repeats
// exactly: seed 1, or N given with --seed.
//
//   field single|double N     a new tournament of N simulated players (2..64), play started
//   sim single|double N       the simulator: simulation mode entered (or Reset in it), the
//                             type and N players (2..64) chosen, Assign pressed
//   tables K                  tables 1..K on, the others off (0..32), each switched by a click;
//                             in simulation mode through the simulator's open-tables list
//   minutes M                 the simulator's minutes per game (5..120, a multiple of 5)
//   race G R                  R typed into the race box of round group G (1..6)
//   step | result             the simulator's Step (its first press starts a Step run) and
//                             one step / Result, played to the end
//   clock                     the simulator's clock
//   confirm on|off            every new result confirmed in the window, or not
//   rack P T                  the rack of position P's match dragged onto table T (1..32)
//   win P [LG [S1 S2]]        Register WIN on P (a correction when P's match is completed)
//   lost P [LG [S1 S2]]       Register LOST on P
//   return P                  the pop-up on P and Return match to "In progress"
//   unseat T                  the pop-up on table T's first player and Return players to
//                             "Waiting for table"
//   swap P Q                  starting player P dragged and dropped on starting player Q
//   rank P                    the place text of position P
//   answer N                  the next message box answers N (1 OK, 2 Cancel, 6 Yes, 7 No)
//   save FILE | open FILE     the file commands, their dialog answered with FILE (a relative
//                             name is in the data folder, where the dialog starts)
//   board                     lblStatus(0..5), then HotRack=n
//   chart                     p|code|caption of every position in use
//   seats                     t|player 1|player 2|race of every table that is on
//   champion                  EndPos=n|caption there
//   messages                  the texts shown since the last "messages", oldest first
//   register ALIAS            the player with this alias on the card, "<-- Register in
//                             Tournament" pressed
//   unregister K              line K of the registration list selected, "Remove player from
//                             tournament-->" pressed
//   entry K paid|tickets|seeded|email VALUE
//                             on slot K's entry card: VALUE typed into the box and the box
//                             left, or the check box / e-mail mark set (1) or cleared (0)
//   randomize                 "Randomize" pressed, its animation run to its end
//   draw                      "Draw" pressed
//   breakpool D               D typed into the tickets-to-draw box, the sequence generated
//   regs                      each registration line, then Due=, Mix= and BreakDraws=
//   tickets                   i|PlayerId|Alias of each ticket of the break-pool sequence
//   close                     the champion right-clicked, Yes, and "Correct": the closing
//   print K FILE              report K (0..9, as the print window numbers them) drawn by the
//                             print run into the PDF file FILE, one copy, as the print window
//                             does with a PDF file chosen as its printer; report 8, the
//                             Calcutta receipt, is the one of the slot last chosen with "bid"
//   bid K BUYER WAGER PAID    in the Calcutta manager (opened on the first of these three
//                             commands, left unsaved by any other): slot K chosen, BUYER and
//                             WAGER typed into their boxes and left, paid "Yes" (1) or "No"
//                             (0), "Register wager info" pressed; "_" in BUYER types a blank,
//                             and BUYER or WAGER "-" leaves its box empty
//   allot PCT                 PCT typed into the prize allotment box and the box left
//   calcutta                  Pool= and Beneficiary= (the total less the pool), then k|amount
//                             of Calcutta places 1..8 as the summary shows them
//   publish hall|tour USER PASSWORD
//                             the publishing window opened on the hall alone or the tournament
//                             with its hall, the login typed and the run started, to the server
//                             the program folder's MXV2.mxw names
//   payout N FEE ADDED [single|double]
//                             the hall window's payout simulation on the hall's table half of
//                             that kind (double when not given): N players (2..64), FEE and
//                             ADDED typed into their boxes (a refused key is dropped with its
//                             message) and Enter pressed; then k|amount of each place row that
//                             shows an amount, in row order, as the grid shows it
#include "support/RegistrationLines.h"
#include "support/QuietLog.h"
#include "app/ErrorReport.h"
#include "app/Startup.h"
#include "calcutta/Auction.h"
#include "chart/ChartTables.h"
#include "play/StartPlay.h"
#include "hall/PayoutSimulation.h"
#include "context/AppContext.h"
#include "platform/FileDialogService.h"
#include "platform/Format.h"
#include "platform/ProgramEnd.h"
#include "platform/RandomNumbers.h"
#include "platform/ShellService.h"
#include "platform/SoundService.h"
#include "platform/WindowService.h"
#include "play/Corrections.h"
#include "play/PlaceTexts.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/SimulationRun.h"
#include "play/Simulator.h"
#include "play/Swap.h"
#include "play/Results.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "play/WinConf.h"
#include "players/BreakPool.h"
#include "players/Draw.h"
#include "players/PlayerDatabase.h"
#include "players/RandomPositions.h"
#include "players/Registration.h"
#include "players/RemoveRegistration.h"
#include "records/PlayerFile.h"
#include "setup/SetupOptions.h"
#include "printing/PrintRun.h"
#include "setup/Validation.h"
#include "records/HallCommands.h"
#include "records/PlayerDbId.h"
#include "records/TourCommands.h"
#include "records/LoadTour.h"
#include "setup/SetupLoad.h"
#include "support/ScriptedWindows.h"
#include "web/MariaDbConnection.h"
#include "web/PublishRun.h"

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQueue>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

// Every text the user would have been shown, oldest first.
struct Shown {
    QStringList texts;
    void add(const QString& text) { texts.append(text); }
};

class Messages : public MessageService {
public:
    explicit Messages(Shown& shown)
        : m_shown(shown) {}
    void answerNext(int answer) { m_answers.enqueue(answer); }
    int show(const QString& text, int style, const QString&) override {
        m_shown.add(text);
        return m_answers.isEmpty() ? Msg::firstAnswer(style) : m_answers.dequeue();
    }

private:
    Shown& m_shown;
    QQueue<int> m_answers;
};

// An error report is a box the user sees; it also goes to standard error.
class Errors : public ErrorSink {
public:
    explicit Errors(Shown& shown)
        : m_shown(shown) {}
    void report(const RunError& e, const QString& tag) override {
        std::fprintf(stderr, "error in %s: %s\n", qUtf8Printable(tag),
                     qUtf8Printable(e.description()));
        m_shown.add(errorreport::reportText(tag, e.description(), e.source(), e.number()));
    }

private:
    Shown& m_shown;
};

// The file dialog takes the file of the command that opened it; any other dialog is cancelled.
class Dialogs : public FileDialogService {
public:
    QString next;
    std::optional<Choice> open(const Request&) override { return take(); }
    std::optional<Choice> save(const Request&) override { return take(); }

private:
    std::optional<Choice> take() {
        const QString path = std::exchange(next, QString());
        if (path.isEmpty()) return std::nullopt;
        return Choice{path, QFileInfo(path).fileName()};
    }
};

class NoShell : public ShellService {
protected:
    bool launch(const QUrl&) override { return false; }
};

class Silence : public SoundService {
public:
    void play(const QString&) override {}
    void stop() override {}
    void beep() override {}
};

class NoEnd : public ProgramEnd {
public:
    void endNow() override {}
};

// The windows' requests: the confirmation window answers with what "win" or "lost" typed;
// the other windows close at once.
class Windows : public ScriptedWindows {
public:
    QString games, score1, score2;
    bool confirmWin() override {
        play::winConfShown();
        return answerWinConf(games, score1, score2);
    }
    // The pop-up's choice: the item "win" or "lost" picked; nothing when none was.
    std::function<void(Popup)> choice;
    void showPopup(Popup menu) override {
        if (choice) std::exchange(choice, nullptr)(menu);
    }
    // The publishing window runs with the login "publish" gave, without its pauses.
    QString user, password;
    void showPublish(UploadMode mode) override {
        publish::Run run;
        run.Publish(user, password, mode);
    }
};

// A line of the script that cannot be used.
struct ScriptError {
    QString text;
};

[[noreturn]] void fail(const QString& text) {
    throw ScriptError{text};
}

int number(const QString& word, int lo, int hi, const QString& what) {
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok || n < lo || n > hi)
        fail(QStringLiteral("%1 must be a number %2..%3, not \"%4\"")
                 .arg(what)
                 .arg(lo)
                 .arg(hi)
                 .arg(word));
    return n;
}

void note(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

class Tour {
public:
    Tour(AppContext& c, Shown& shown, Messages& messages, Dialogs& dialogs, Windows& windows)
        : m_c(c)
        , m_shown(shown)
        , m_messages(messages)
        , m_dialogs(dialogs)
        , m_windows(windows) {}

    // A box of the simulation typed into key by key, then Enter.
    QString typedBox(const QString& keys) {
        QString text;
        for (QChar k : keys) {
            if (payoutsim::takesKey(k))
                text += k;
            else
                m_c.msgBox(payoutsim::keyRefusal(), Msg::OkOnly);
        }
        return payoutsim::boxText(text);
    }

    void payout(int players, const QString& fee, const QString& added, bool single) {
        const int offset = single ? payout::SingleOffset : payout::DoubleOffset;
        const QString feeText = typedBox(fee);
        const QString addedText = typedBox(added);
        const std::optional<payoutsim::Shown> shown = payoutsim::simulate(
            m_c.myhall.dbltable, offset, m_c.myhall.PrizePct, players, feeText, addedText);
        if (!shown) {
            m_c.msgBox(payoutsim::noRangeMessage(), Msg::OkOnly);
            return;
        }
        for (int col = 2; col <= 8; ++col)
            for (int row = 2; row <= payout::placeCount(offset) + 1; ++row)
                if (!shown->at(row, col).isEmpty())
                    out() << (row - 1) << '|' << shown->at(row, col) << '\n';
    }

    void run(const QStringList& w) {
        const QString& cmd = w[0];
        if (cmd != u"bid" && cmd != u"allot" && cmd != u"calcutta" && cmd != u"answer" &&
            cmd != u"messages")
            m_auction.reset();
        const auto args = [&](int lo, int hi) {
            if (w.size() - 1 < lo || w.size() - 1 > hi)
                fail(QStringLiteral("%1: wrong number of words").arg(cmd));
        };
        if (cmd == u"field") {
            args(2, 2);
            if (w[1] != u"single" && w[1] != u"double")
                fail(QStringLiteral("field single or field double"));
            field(w[1] == u"double" ? 2 : 1, number(w[2], 2, 64, QStringLiteral("players")));
        } else if (cmd == u"tables") {
            args(1, 1);
            tables(number(w[1], 0, 32, QStringLiteral("tables")));
        } else if (cmd == u"confirm") {
            args(1, 1);
            if (w[1] != u"on" && w[1] != u"off") fail(QStringLiteral("confirm on or confirm off"));
            m_c.mytour.ConfirmResults = w[1] == u"on" ? -1 : 0;
        } else if (cmd == u"rack") {
            args(2, 2);
            rack(number(w[1], 1, 254, QStringLiteral("position")),
                 number(w[2], 1, 32, QStringLiteral("table")));
        } else if (cmd == u"win" || cmd == u"lost") {
            if (w.size() != 2 && w.size() != 3 && w.size() != 5)
                fail(QStringLiteral("%1 P [LG [S1 S2]]").arg(cmd));
            const int p = number(w[1], 1, 254, QStringLiteral("position"));
            m_windows.games = w.size() > 2 ? w[2] : QString();
            m_windows.score1 = w.size() > 3 ? w[3] : QString();
            m_windows.score2 = w.size() > 4 ? w[4] : QString();
            result(p, cmd == u"win");
        } else if (cmd == u"return") {
            args(1, 1);
            const int p = number(w[1], 1, 254, QStringLiteral("position"));
            item(MenuItem::mnuRT, play::returnToReady, [&] { play::positionPressed(p, PopButton::Right); });
        } else if (cmd == u"unseat") {
            args(1, 1);
            const int t = number(w[1], 1, 32, QStringLiteral("table"));
            item(MenuItem::mnuReturn, play::takeOffTable,
                 [&] { play::tablePlayerPressed(t - 1, 1, PopButton::Right); });
        } else if (cmd == u"swap") {
            args(2, 2);
            const int p = number(w[1], 1, 255, QStringLiteral("position"));
            const int q = number(w[2], 1, 255, QStringLiteral("position"));
            if (play::positionPressed(p, PopButton::Left))
                play::droppedOnPosition(q, false);
            else
                note(QStringLiteral("%1 cannot be dragged").arg(p));
        } else if (cmd == u"rank") {
            args(1, 1);
            out() << GetRank(number(w[1], 1, 255, QStringLiteral("position"))) << '\n';
        } else if (cmd == u"answer") {
            args(1, 1);
            const int a = number(w[1], 1, 7, QStringLiteral("answer"));
            if (a != Msg::Ok && a != Msg::Cancel && a != Msg::Yes && a != Msg::No)
                fail(QStringLiteral("answer 1, 2, 6 or 7"));
            m_messages.answerNext(a);
        } else if (cmd == u"print") {
            if (w.size() < 3) fail(QStringLiteral("print K FILE"));
            const int k = number(w[1], 0, 9, QStringLiteral("report"));
            if (k == int(Report::CalcuttaReceipt)) {
                // As the manager's "Print receipt" hands it over: the slot last bid on.
                m_c.printing.receiptSlot = m_lastBid;
                m_c.printing.receiptName =
                    m_lastBid > 0 ? m_c.mytour.CalcOwner(m_lastBid).text().trimmed() : QString();
            }
            printToPdf(QFileInfo(QStringList(w.mid(2)).join(u' ')).absoluteFilePath(), 1,
                       Report(k));
        } else if (cmd == u"payout") {
            args(3, 4);
            if (w.size() == 5 && w[4] != u"single" && w[4] != u"double")
                fail(QStringLiteral("payout N FEE ADDED single or double"));
            payout(number(w[1], payoutsim::MinPlayers, payoutsim::MaxPlayers,
                          QStringLiteral("players")),
                   w[2], w[3], w.size() == 5 && w[4] == u"single");
        } else if (cmd == u"save" || cmd == u"open") {
            if (w.size() < 2) fail(QStringLiteral("%1 FILE").arg(cmd));
            file(cmd == u"save", QStringList(w.mid(1)).join(u' '));
        } else if (cmd == u"board") {
            args(0, 0);
            for (int i = 0; i <= 5; ++i) out() << m_c.play.board.line(i) << '\n';
            out() << "HotRack=" << m_c.chart.model.hotRack() << '\n';
        } else if (cmd == u"chart") {
            args(0, 0);
            const ChartModel& chart = m_c.chart.model;
            for (int p = 1; p <= 255; ++p)
                if (!chart.isBlank(p) || chart.state(p) != PosState::PosReset)
                    out() << p << '|' << int(chart.state(p)) << '|' << chart.caption(p) << '\n';
        } else if (cmd == u"seats") {
            args(0, 0);
            const TableModel& t = m_c.play.tables;
            for (int i = 0; i < TableModel::Count; ++i)
                if (t.isOn(i))
                    out() << i + 1 << '|' << t.player1(i) << '|' << t.player2(i) << '|'
                          << t.raceText(i) << '\n';
        } else if (cmd == u"champion") {
            args(0, 0);
            const int e = m_c.chart.EndPos;
            out() << "EndPos=" << e << '|'
                  << (e >= 1 && e <= 255 ? m_c.chart.model.caption(e) : QString()) << '\n';
        } else if (cmd == u"messages") {
            args(0, 0);
            for (QString t : std::as_const(m_shown.texts)) {
                t.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
                t.replace(u'\n', QStringLiteral("\\n"));
                t.replace(u'\r', QStringLiteral("\\n"));
                out() << t << '\n';
            }
            m_shown.texts.clear();
        } else if (cmd == u"sim") {
            args(2, 2);
            if (w[1] != u"single" && w[1] != u"double")
                fail(QStringLiteral("sim single or sim double"));
            sim(w[1] == u"double" ? 1 : 0, number(w[2], 2, 64, QStringLiteral("players")));
        } else if (cmd == u"minutes") {
            args(1, 1);
            const int m = number(w[1], 5, 120, QStringLiteral("minutes"));
            if (m % 5 != 0) fail(QStringLiteral("minutes: a multiple of 5, not %1").arg(m));
            if (!inSimulation()) return;
            play::chooseSimulatedMinutes(m / 5 - 1);
        } else if (cmd == u"race") {
            args(2, 2);
            const int g = number(w[1], 1, 6, QStringLiteral("round group"));
            if (!inSimulation()) return;
            play::raceTyped(g - 1, w[2]);
        } else if (cmd == u"step") {
            args(0, 0);
            step();
        } else if (cmd == u"result") {
            args(0, 0);
            if (!inSimulation()) return;
            if (m_c.play.sim.runEnabled(1))
                play::startRun(1);
            else
                note(QStringLiteral("result: Result is not offered"));
        } else if (cmd == u"register") {
            args(1, 1);
            registerAlias(w[1]);
        } else if (cmd == u"unregister") {
            args(1, 1);
            const int k = number(w[1], 1, 64, QStringLiteral("line"));
            if (k > m_c.players.registrationCount()) fail(QStringLiteral("no line %1").arg(k));
            players::showRegistration(k - 1);
            players::removeRegistration();
        } else if (cmd == u"entry") {
            args(3, 3);
            entry(number(w[1], 1, 64, QStringLiteral("slot")), w[2], w[3]);
        } else if (cmd == u"randomize") {
            args(0, 0);
            players::randomizePositions();
            for (int i = 0; i < 100 && m_c.players.animation().running; ++i) players::stepShuffleAnimation();
        } else if (cmd == u"draw") {
            args(0, 0);
            players::drawPositions();
        } else if (cmd == u"breakpool") {
            args(1, 1);
            QString typed;
            for (QChar ch : w[1])
                if (players::ticketsToDrawKeyAccepted(ch)) typed += ch;
            m_c.players.setTicketsToDraw(typed);
            TicketDrawWrap();
            RandoBreak();
        } else if (cmd == u"regs") {
            args(0, 0);
            for (const QString& line : registrationLines(m_c.players)) out() << line << '\n';
            out() << "Due=" << format::mask(m_c.players.totals().balancesDue, u"####0.00")
                  << " Mix=" << m_c.mytour.MixCount << " BreakDraws=" << m_c.mytour.BreakDraws
                  << '\n';
        } else if (cmd == u"tickets") {
            args(0, 0);
            for (int i = 1; i <= 640 && m_c.mytour.BreakTicket(i) != 0; ++i) {
                const int id = m_c.mytour.BreakTicket(i);
                PlayerRecord p;
                playerfile::read(m_c.players.playerFile, id, p);
                out() << i << '|' << id << '|' << p.Alias.text().trimmed() << '\n';
            }
        } else if (cmd == u"close") {
            args(0, 0);
            const int e = m_c.chart.EndPos;
            if (e < 1 || e > 255) {
                note(QStringLiteral("close: no champion yet"));
                return;
            }
            m_windows.games = m_windows.score1 = m_windows.score2 = QString();
            play::positionPressed(e, PopButton::Right);
        } else if (cmd == u"bid" || cmd == u"allot" || cmd == u"calcutta") {
            calcutta(w);
        } else if (cmd == u"publish") {
            args(3, 3);
            if (w[1] != u"hall" && w[1] != u"tour")
                fail(QStringLiteral("publish hall|tour USER PASSWORD"));
            m_windows.user = w[2];
            m_windows.password = w[3];
            m_c.windows->showPublish(w[1] == u"hall" ? WindowService::UploadMode::Hall
                                                     : WindowService::UploadMode::Tournament);
        } else if (cmd == u"clock") {
            args(0, 0);
            out() << m_c.play.sim.clockText() << '\n';
        } else {
            fail(QStringLiteral("unknown command \"%1\"").arg(cmd));
        }
        out().flush();
    }

private:
    // The simulator's Assign, outside simulation mode: a new tournament, the simulated players
    // on their starting positions, byes on the rest, and play started.
    void field(int elimination, int n) {
        LoadTour(TourLoad::NewBlank);
        m_c.mytour.Elimination = qint16(elimination);
        m_c.setup.setOptionSelected(SetupOption::Elimination, elimination - 1);
        ChartModel& chart = m_c.chart.model;
        for (int k = 1; k <= chart::Slots; ++k) {
            const int p = chart::drawOrder[size_t(k)];
            chart.setCaption(p, k <= n ? m_c.app.startup.simNames(k) : ChartModel::byeCaption());
            chart.setState(p, k <= n ? PosState::PosPlaced : PosState::PosBye);
        }
        m_c.players.numPlayers = n;
        // A drawn field follows a verified setup: the lock box is ticked already, as the
        // verification leaves it, so the start of play does not verify the setup again.
        {
            const FlagScope code(m_c.inCode);
            setup::setLocked(true);
        }
        SetPositionLabels(n); // as the draw does for the players it placed
        play::startPlay();
    }

    // The simulator's Assign: its panel opened (or Reset), the type and the field chosen.
    void sim(int type, int n) {
        if (m_c.simulation())
            play::resetSimulation();
        else
            play::enterSimulation();
        if (!m_c.simulation()) {
            note(QStringLiteral("sim: the simulator did not open"));
            return;
        }
        play::chooseSimulatedType(type);
        m_c.play.sim.setPlayersIndex(n - 2);
        play::assignSimulatedPlayers();
    }

    bool inSimulation() const {
        if (!m_c.simulation()) note(QStringLiteral("the simulator is not open"));
        return m_c.simulation();
    }

    // One press of Stp; the first starts a Step run with Step.
    void step() {
        if (!inSimulation()) return;
        SimulatorModel& s = m_c.play.sim;
        if (!s.stepEnabled() && s.runEnabled(2)) play::startRun(2);
        if (s.stepEnabled())
            play::stepRun();
        else
            note(QStringLiteral("step: Step is not offered"));
    }

    // Each table that is not as asked is clicked; the simulator's list chooses them.
    void tables(int k) {
        if (m_c.simulation()) {
            play::chooseOpenTables(k);
            return;
        }
        for (int t = 0; t < TableModel::Count; ++t)
            if (m_c.play.tables.isOn(t) != (t < k)) play::tableClicked(t);
    }

    void rack(int p, int table) {
        const int k = chart::rackOf(p);
        if (!m_c.chart.model.rackShown(k)) {
            note(QStringLiteral("rack %1: no rack shows beside that match").arg(p));
            return;
        }
        if (play::rackPressed(k)) play::droppedOnTable(table - 1, Dragged::Rack);
    }

    // A right press on P; the pop-up's result item is chosen when it is offered.
    void result(int p, bool win) {
        const MenuItem item = win ? MenuItem::mnuWin : MenuItem::mnuLose;
        bool chosen = false;
        bool closedMenu = false;
        m_windows.choice = [&](WindowService::Popup menu) {
            if (menu == WindowService::Popup::Match) {
                closedMenu = true;
                return;
            }
            if (!m_c.app.frame.enabled(item)) return;
            chosen = true;
            if (win)
                play::playerWon();
            else
                play::playerLost();
        };
        play::positionPressed(p, PopButton::Right);
        m_windows.choice = nullptr;
        if (closedMenu)
            note(QStringLiteral("%1: a closed tournament offers no result").arg(p));
        else if (!chosen)
            note(QStringLiteral("%1: no result can be registered at position %2")
                     .arg(win ? u"win"_qs : u"lost"_qs)
                     .arg(p));
    }

    // The pop-up that `press` opens, with `m` chosen when it is offered.
    void item(MenuItem m, void (*handler)(), const std::function<void()>& press) {
        bool chosen = false;
        m_windows.choice = [&](WindowService::Popup menu) {
            const FrameState& f = m_c.app.frame;
            if (menu != WindowService::Popup::PopPlayer || !f.enabled(m) || !f.visible(m))
                return;
            chosen = true;
            handler();
        };
        press();
        m_windows.choice = nullptr;
        if (!chosen) note(QStringLiteral("%1 is not offered").arg(FrameState::itemName(m)));
    }

    void file(bool save, const QString& name) {
        // A relative name is in the data folder, where the program's file dialog starts.
        const QString path = QDir(m_c.dataPath).absoluteFilePath(name);
        m_dialogs.next = path;
        if (save) {
            // A tournament with a file of its own is saved there, as Save does.
            const QString own = tourFilePath();
            if (!isUntitledNow() && QFileInfo(own).absoluteFilePath() != path)
                fail(QStringLiteral("save: the tournament is saved as %1").arg(own));
            mnuSave_Click();
        } else {
            mnuOpen_Click();
        }
        m_dialogs.next.clear();
    }

    // The player shown on the card as the list would show him, then Register pressed.
    void registerAlias(const QString& alias) {
        PlayersModel& m = m_c.players;
        int id = 0;
        PlayerRecord p;
        const playerdb::Header h = playerdb::readHeader(m.playerFile);
        id = playerdb::activeWithAlias(m.playerFile, h, alias);
        if (id < 1 || !playerfile::read(m.playerFile, id, p)) {
            note(QStringLiteral("register: no player %1 in the database").arg(alias));
            return;
        }
        m_c.myplayer = p;
        m.curPlayerId = id;
        m.setCardAlias(alias);
        m.setCardState(CardState::Shown, id);
        players::registerCardPlayer();
    }

    void entry(int k, const QString& what, const QString& value) {
        PlayersModel& m = m_c.players;
        if (k > m.registrationCount()) fail(QStringLiteral("entry: no slot %1").arg(k));
        players::showRegistration(k - 1);
        if (what == u"paid") {
            m.setPaidText(value);
            StorePaid();
        } else if (what == u"tickets") {
            m.setTicketsText(value);
            WrapBreakBought();
        } else if (what == u"seeded" || what == u"email") {
            const bool on = number(value, 0, 1, what) == 1;
            if (what == u"seeded")
                setup::seededChanged(on);
            else if (m.registrationCard().emailMark != on)
                ImaMR_Click();
        } else {
            fail(QStringLiteral("entry K paid|tickets|seeded|email VALUE"));
        }
    }

    // The Calcutta manager's commands, on the manager opened by the first of them.
    void calcutta(const QStringList& w) {
        if (w[0] == u"bid" && w.size() != 5) fail(QStringLiteral("bid K BUYER WAGER PAID"));
        if (w[0] == u"allot" && w.size() != 2) fail(QStringLiteral("allot PCT"));
        if (w[0] == u"calcutta" && w.size() != 1) fail(QStringLiteral("calcutta: no words"));
        if (!m_auction) {
            m_auction = std::make_unique<Auction>();
            m_auction->load();
            m_auction->finishLoad();
        }
        Auction& a = *m_auction;
        if (w[0] == u"bid") {
            const int k = number(w[1], 1, 64, QStringLiteral("slot"));
            const int paid = number(w[4], 0, 1, QStringLiteral("paid"));
            if (k > a.competitors()) fail(QStringLiteral("bid: no slot %1").arg(k));
            if (!a.chooseCompetitor(k - 1)) return;
            m_lastBid = k;
            const auto typed = [](QString word) {
                return word == u"-" ? QString() : word.replace(u'_', u' ');
            };
            for (const auto& [box, text] : {std::pair{int(Auction::NameBox), typed(w[2])},
                                            std::pair{int(Auction::WagerBox), typed(w[3])}})
                if (a.boxFocus(box) && a.boxPress(box)) {
                    a.typeBox(box, text);
                    a.boxLeft(box);
                }
            a.choosePaid(paid);
            a.registerCard();
        } else if (w[0] == u"allot") {
            if (!a.allotmentPressed()) return;
            QString typed;
            for (QChar ch : w[1])
                if (a.allotmentKey(ch)) typed += ch;
            a.setSetting(5, typed);
            a.allotmentLeft();
        } else {
            const calcutta::Summary& s = a.summary;
            out() << "Pool=" << s.prizePool << '\n'
                  << "Beneficiary=" << format::mask(s.total - s.pool, u"#####0.00") << '\n';
            for (int k = 1; k <= 8; ++k) out() << k << '|' << s.placeAmounts.at(size_t(k - 1)) << '\n';
        }
    }

    bool isUntitledNow() const {
        return m_c.mytour.FileTitle.text().contains(u"UNTITLED"_qs, Qt::CaseInsensitive);
    }

    AppContext& m_c;
    Shown& m_shown;
    Messages& m_messages;
    Dialogs& m_dialogs;
    Windows& m_windows;
    std::unique_ptr<Auction> m_auction;
    int m_lastBid = 0; // the slot of the last "bid", whose receipt "print 8" prints
};

} // namespace

int main(int argc, char** argv) {
    // Reports measure and draw text, which takes the graphical application; it never shows a
    // window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the platform notes as it starts (a runtime folder it had to choose, and the like) is
    // not the tool's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication app(argc, argv);
    quietLog();
    QStringList args = QCoreApplication::arguments().mid(1);
    QString dir;
    quint64 seed = 1;
    bool usage = false;
    while (args.size() >= 2 && (args[0] == u"--dir" || args[0] == u"--seed")) {
        if (args[0] == u"--dir") {
            dir = args[1];
        } else {
            bool ok = false;
            seed = args[1].toULongLong(&ok);
            usage = usage || !ok;
        }
        args = args.mid(2);
    }
    if (usage || args.size() > 1 || (!args.isEmpty() && args[0].startsWith(u"--"))) {
        std::fprintf(stderr, "usage: playtour [--dir DIR] [--seed N] [SCRIPT]\n");
        return 2;
    }
    QFile script;
    if (args.isEmpty()) {
        if (!script.open(stdin, QIODevice::ReadOnly)) return 2;
    } else {
        script.setFileName(args[0]);
        if (!script.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(args[0]));
            return 2;
        }
    }
    QTemporaryDir scratch;
    if (dir.isEmpty()) {
        if (!scratch.isValid()) return 2;
        dir = scratch.path();
    } else if (!QFileInfo(dir).isDir()) {
        std::fprintf(stderr, "no such folder: %s\n", qUtf8Printable(dir));
        return 2;
    }

    AppContext c;
    AppContext::install(&c);
    c.setAppPath(dir);
    Shown shown;
    Messages messages(shown);
    Errors errors(shown);
    Dialogs dialogs;
    NoShell shell;
    Silence sound;
    NoEnd end;
    Windows windows;
    RandomNumbers random(seed);
    MariaDbConnection sql;
    c.messages = &messages;
    c.errors = &errors;
    c.fileDialog = &dialogs;
    c.shell = &shell;
    c.sound = &sound;
    c.programEnd = &end;
    c.windows = &windows;
    c.random = &random;
    c.sql = &sql;
    QObject::connect(&c.app.frame, &FrameState::messageFlashed, &c.app.frame,
                     [&shown](const QString& text) { shown.add(text); });

    // What start-up and the main window's load do without a window.
    QDir().mkpath(c.dataPath);
    SetDefaultCalcutta();
    ReadPlayerDbId();
    LoadHall();
    if (c.myhall.Marker != 99) InitHall();
    startup::fillSimNames(c.app.startup.simNames);
    LoadSetupWindow();
    c.mytour.GameMinutes = 15;
    UpdateStatus();
    LoadTour(TourLoad::NewBlank);
    shown.texts.clear();

    Tour tour(c, shown, messages, dialogs, windows);
    QTextStream in(&script);
    int rc = 0;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        try {
            tour.run(line.split(u' ', Qt::SkipEmptyParts));
        } catch (const ScriptError& e) {
            std::fprintf(stderr, "line %d: %s\n", lineNo, qUtf8Printable(e.text));
            rc = 2;
            break;
        }
    }
    out().flush();
    AppContext::install(nullptr);
    return rc;
}
