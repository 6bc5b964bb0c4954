#include "PlayFixture.h"
#include "chart/Bracket.h"
#include "chart/LoserPath.h"
#include "play/PopMenu.h"
#include "play/Tables.h"

#include <QTest>
#include <functional>

namespace {
using S = PosState;
using M = MenuItem;
using Pick = std::function<int(Field&)>;

int firstWith(Field&, const std::function<bool(int)>& test) {
    for (int p = 1; p <= 126; ++p)
        if (test(p)) return p;
    return 0;
}
int readyPos(Field& f) {
    return firstWith(f, [&](int p) { return f.state(p) == S::PosReady; });
}
// A ready match won by its odd position's player; that position is pressed.
int donePos(Field& f) {
    const int p = readyPos(f);
    f.win(p);
    return p;
}
// Where the winner of the first ready match waits for an opponent.
int waitingPos(Field& f) {
    return WinNext(donePos(f), DryRun::Yes);
}
// Every match played by its lowest ready position's win until the first final is ready.
int firstFinal(Field& f) {
    while (f.state(127) != S::PosReady) {
        int p = 1;
        while (p < 253 && !(f.state(p) == S::PosReady && f.state(Opponent(p)) == S::PosReady))
            p += 2;
        if (p >= 253) return 0;
        f.win(p);
    }
    return 127;
}
// The second final won at 128, its champion not yet confirmed.
int secondFinalDone(Field& f) {
    if (!firstFinal(f)) return 0;
    f.lose(127);
    f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
    f.win(128);
    return f.state(128) == S::PosDone ? 128 : 0;
}
int byePos(Field& f) {
    return firstWith(f, [&](int p) { return f.state(p) == S::PosPlaced && f.chart().hasName(p); });
}

// What a pressed position's menu shows: %1 is the position's caption, %r its race.
QString expand(Field& f, int p, QString text) {
    return text.replace(u"%1"_qs, f.at(p)).replace(u"%r"_qs, QString::number(TellGame(p, Tell::Race)));
}
} // namespace

class TestPopMenu : public QObject {
    Q_OBJECT
private slots:
    void stateTable_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Pick>("pick");
        QTest::addColumn<QString>("mess");
        QTest::addColumn<QString>("win");
        QTest::addColumn<bool>("winEnabled");
        QTest::addColumn<bool>("rt");
        QTest::addColumn<bool>("defeat");
        QTest::addColumn<bool>("correction");
        QTest::addColumn<bool>("result");

        const Pick ready = readyPos;
        const Pick done = donePos;
        const Pick bye = byePos;
        QTest::newRow("ready, double") << 2 << ready << u"Race to %r moving ahead (info)"_qs
                                       << u"%1 has WON"_qs << true << false << true << false
                                       << true;
        QTest::newRow("ready, single") << 1 << ready << u"Race to %r moving ahead (info)"_qs
                                       << u"%1 has WON"_qs << true << false << false << false
                                       << true;
        QTest::newRow("completed, double")
            << 2 << done << u"Match completed.  %1 has won."_qs
            << u"Correction...  %1 has WON"_qs << true << true << true << true << true;
        QTest::newRow("completed, single")
            << 1 << done << u"Match completed.  %1 has won."_qs
            << u"Correction...  %1 has WON"_qs << true << true << false << true << true;
        // The first final is the last match whose loser has a path to show.
        QTest::newRow("first final ready, double")
            << 2 << Pick(firstFinal) << u"Race to %r moving ahead (info)"_qs << u"%1 has WON"_qs
            << true << false << true << false << true;
        // A completed final cannot be returned to play.
        QTest::newRow("second final completed, double")
            << 2 << Pick(secondFinalDone) << u"Match completed.  %1 has won."_qs
            << u"Correction...  %1 has WON"_qs << true << false << false << true << true;
        QTest::newRow("bye, double") << 2 << bye << u"%1 had a BYE at this position"_qs
                                     << u"Register WIN"_qs << false << false << false << false
                                     << false;
    }
    void stateTable() {
        QFETCH(int, elimination);
        QFETCH(Pick, pick);
        Field f(8, elimination);
        const int p = pick(f);
        QVERIFY(p > 0);
        f.t.windows.popups.clear();
        f.c().records.dbLinked = false;
        play::positionPressed(p, PopButton::Right);
        const FrameState& frame = f.c().app.frame;
        QCOMPARE(f.t.windows.popups, QList{WindowService::Popup::PopPlayer});
        QFETCH(QString, mess);
        QCOMPARE(frame.caption(M::mnuMess), expand(f, p, mess));
        QFETCH(QString, win);
        QCOMPARE(frame.caption(M::mnuWin), expand(f, p, win));
        QTEST(frame.enabled(M::mnuWin), "winEnabled");
        QTEST(frame.enabled(M::mnuLose), "winEnabled");
        QTEST(frame.enabled(M::mnuRT), "rt");
        QTEST(frame.enabled(M::mnuDefeat), "defeat");
        QTEST(f.c().play.CorrectionMode, "correction");
        QFETCH(bool, result);
        QCOMPARE(f.c().play.resultPosition, result ? p : 0);
        QCOMPARE(f.c().play.popPosition, p);
        QCOMPARE(frame.caption(M::mnuInfo), u"View %1's info..."_qs.arg(f.at(p)));
        QCOMPARE(frame.enabled(M::mnuInfo), false); // no player database linked
        QVERIFY(frame.caption(M::mnuPosi).endsWith(u" (info)"_qs));
        QVERIFY(frame.enabled(M::mnuPosi));
    }

    // A waiting player is told whom he waits for; the state line then blinks that match.
    void waitingPlayer() {
        Field f(8, 2);
        const int p = waitingPos(f);
        QCOMPARE(f.state(p), S::PosWaiting);
        f.t.windows.chooseNext(play::stateLineChosen);
        play::positionPressed(p, PopButton::Right);
        const FrameState& frame = f.c().app.frame;
        QCOMPARE(frame.caption(M::mnuMess), waitHint(f.chart(), p, Waiting::Player).text);
        QCOMPARE(frame.caption(M::mnuWin), f.at(p) + u" has WON"_qs);
        QVERIFY(!frame.enabled(M::mnuWin));
        QVERIFY(f.c().chart.blink.ContenderBlink);
        QVERIFY(f.c().chart.blink.running(ChartBlink::Contender));
    }

    // Positions that show no menu at all.
    void noMenu_data() {
        QTest::addColumn<Pick>("pick");
        QTest::newRow("empty second final") << Pick([](Field&) { return 128; });
        QTest::newRow("bye") << Pick([](Field& f) {
            return firstWith(f, [&](int p) { return f.chart().isBye(p); });
        });
    }
    void noMenu() {
        QFETCH(Pick, pick);
        Field f(8, 2);
        f.c().records.autoSave = true;
        play::positionPressed(pick(f), PopButton::Right);
        QVERIFY(f.t.windows.popups.isEmpty());
        QVERIFY(f.t.fileDialog.shown().isEmpty()); // nothing saved
    }

    // Register WIN chosen from the menu reaches the result, and the tournament is saved after
    // the menu when auto-save is on; an information item or auto-save off saves nothing.
    void chosenItemAndAutoSave_data() {
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<std::function<void()>>("choice");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("won");
        const std::function<void()> none;
        QTest::newRow("win, auto-save") << true << std::function<void()>(play::playerWon) << true
                                        << true;
        QTest::newRow("win, no auto-save")
            << false << std::function<void()>(play::playerWon) << false << true;
        QTest::newRow("dismissed") << true << none << true << false;
        QTest::newRow("place item") << true << std::function<void()>(play::positionLineChosen) << false
                                    << false;
        QTest::newRow("loser's path")
            << true << std::function<void()>(play::showLoserPath) << false << false;
    }
    void chosenItemAndAutoSave() {
        QFETCH(bool, autoSave);
        QFETCH(std::function<void()>, choice);
        Field f(8, 2);
        f.c().records.autoSave = autoSave;
        const int p = readyPos(f);
        if (choice) f.t.windows.chooseNext(choice);
        play::positionPressed(p, PopButton::Right);
        QTEST(!f.t.fileDialog.shown().isEmpty(), "saved");
        QTEST(f.state(p) == S::PosDone, "won");
        QVERIFY(!f.c().play.SkipAutoSave);
    }

    // A win chosen in the pop-up blinks where the players went; the next pop-up stops that
    // blink at once with both positions shown.
    void resultBlinkStopsAtNextMenu() {
        Field f(64, 2);
        f.t.windows.chooseNext(play::playerWon);
        play::positionPressed(1, PopButton::Right);
        ChartBlink& blink = f.c().chart.blink;
        QVERIFY(blink.running(ChartBlink::Advance));
        const int from = blink.AdvanceFrom, to = blink.AdvanceTo;
        blink.tickAdvance();
        QVERIFY(!f.chart().isShown(from) || !f.chart().isShown(to));
        play::positionPressed(3, PopButton::Right);
        QVERIFY(!blink.running(ChartBlink::Advance));
        QVERIFY(f.chart().isShown(from) && f.chart().isShown(to));
    }

    // The simulation run registers the win at once: no menu, no save.
    void simulatedPath() {
        Field f(64, 2);
        f.c().records.autoSave = true;
        f.c().play.tables.SimPlaying = true;
        PopMenu(1, PopButton::Right, true);
        QVERIFY(f.t.windows.popups.isEmpty());
        QCOMPARE(f.state(1), S::PosDone);
        QVERIFY(f.t.fileDialog.shown().isEmpty());
    }

    // A known champion's position offers closing the tournament instead of a menu.
    void championQuestion() {
        Field f(8, 1);
        f.chart().setCaption(127, u"P1"_qs);
        f.c().chart.EndPos = 127;
        f.c().records.autoSave = true;
        f.t.messages.answerNext(Msg::No);
        play::positionPressed(127, PopButton::Right);
        QCOMPARE(f.t.messages.texts(),
                 (QStringList{u"P1 is currently holding the champion's position.  Would you like "
                              "to confirm the final results and close the tournament?"_qs,
                              u"Please make necessary corrections and return here to close the "
                              "tournament."_qs}));
        QVERIFY(f.t.windows.popups.isEmpty());
        QVERIFY(f.t.fileDialog.shown().isEmpty());
    }

    // The left button: only a starting player who has not played yet may be dragged.
    void leftButton() {
        Field f(64, 2);
        const int p = readyPos(f);
        QVERIFY(p <= 64);
        QVERIFY(play::positionPressed(p, PopButton::Left));
        QCOMPARE(f.c().play.SwapFromName, f.at(p));
        QCOMPARE(f.c().play.SwapFromPos, p);
        // The last starting position is a starting position too.
        QVERIFY(play::positionPressed(64, PopButton::Left));
        QCOMPARE(f.c().play.SwapFromPos, 64);
        f.win(p);
        QVERIFY(!play::positionPressed(p, PopButton::Left));
        QCOMPARE(f.t.messages.texts().last(),
                 f.at(p) + u" has already completed a match, cannot be switched."_qs);
        QVERIFY(!play::positionPressed(WinNext(p, DryRun::Yes), PopButton::Left));
        QVERIFY(f.t.messages.texts().last().startsWith(u"To declare winner/defeated"_qs));
        QVERIFY(f.t.windows.popups.isEmpty());
    }

    // A closed tournament: a completed match offers only its result editor, anything else is
    // refused.
    void closedTournament() {
        Field f(8, 2);
        const int p = donePos(f);
        f.c().mytour.Closed = -1;
        play::positionPressed(p, PopButton::Right);
        QCOMPARE(f.t.windows.popups, QList{WindowService::Popup::Match});
        QCOMPARE(f.c().play.resultPosition, p);
        QVERIFY(f.c().app.frame.caption(M::mnuMess).startsWith(u"Match completed.  "_qs));
        play::positionPressed(255, PopButton::Right);
        QCOMPARE(f.t.windows.popups.size(), 1);
        QCOMPARE(f.t.messages.texts().last(), QString::fromUtf16(ClosedText));
    }

    // A right press on a player at a table opens the same menu with its return item.
    void tablePlayer() {
        Field f(8, 2);
        const int p = readyPos(f);
        f.c().play.tables.setPlayers(3, f.at(p), f.at(Opponent(p)));
        play::tablePlayerPressed(3, 2, PopButton::Right);
        QCOMPARE(f.c().play.popPosition, Opponent(p));
        QCOMPARE(f.c().play.TableClicked, 3);
        QVERIFY(f.c().app.frame.visible(M::mnuReturn));
        QCOMPARE(f.c().app.frame.enabled(M::mnuInfo), f.c().records.dbLinked);
        play::positionPressed(p, PopButton::Right);
        QVERIFY(!f.c().app.frame.visible(M::mnuReturn));
        QCOMPARE(f.t.windows.popups.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestPopMenu)
#include "tst_popmenu.moc"
