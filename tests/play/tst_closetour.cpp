/*
 * Plays small tournaments to their deciding result and checks what closing them does to the chart,
 * the files, the messages and the winner panel. Most tests build a Field, queue the operator's
 * answers and a file name, and then call win() or lose(), which runs the confirmation and the
 * closing before it returns. Answers therefore have to be queued before the deciding result.
 * Closing is checked both in memory, through mytour, and on disk, by reading the saved tournament
 * back.
 */
#include "PlayFixture.h"
#include "calcutta/Auction.h"
#include "play/AnnWinner.h"
#include "play/PopMenu.h"
#include "play/WinConf.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "records/PlayerRecord.h"
#include "support/Bytes.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>

namespace {
using S = PosState;
using Steps = std::function<void(Field&)>;

// The answer is a callback run while the confirmation is being asked, so it acts on the window in
// the state the operator would meet.
ScriptedWindows::Answer pressCorrect() {
    return [](int) { return answerWinConf(); };
}
ScriptedWindows::Answer pressIncorrect() {
    return [](int) { return refuseWinConf(); };
}

// The tournament as its file holds it; Closed 99 when there is no file.
TourRecord onDisk(const QString& path) {
    TourRecord r;
    // 99 differs from both values the tests look for, 0 for open and -1 for closed, so a missing
    // file cannot pass as either.
    r.Closed = 99;
    if (QFileInfo::exists(path)) tourfile::read(path, r, nullptr);
    return r;
}

QString sound105() {
    return QStringLiteral(":/sounds/sound105.wav");
}
} // namespace

// Each test and each data row starts from its own context, so no chart, file or queued answer
// carries over from one to the next.
class TestCloseTour : public QObject {
    Q_OBJECT
private slots:
    // The deciding result puts the champion into its cell once; the operator declines here, so
    // only the chart changes.
    void championDeclared_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("players"); // placed by the draw
        // The steps and the checks are stored as functions because each row plays a different path
        // and leaves different cells to look at.
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("endPos");
        QTest::addColumn<QString>("champion");
        QTest::addColumn<Steps>("check");
        // In single elimination the two finalists stand at 125 and 126 and the champion goes to
        // 127. P2 stands at 126, so winning there makes P2 champion and 126 the end position.
        QTest::newRow("single, 126 wins the final")
            << 1 << 2 << Steps([](Field& f) { f.win(126); }) << 126 << "P2"
            << Steps([](Field& f) {
                   QCOMPARE(f.state(125), S::PosDone);
                   QCOMPARE(f.state(126), S::PosDone);
                   QCOMPARE(f.state(127), S::PosDone);
               });
        // P1 wins at 125 and again at 127, so no second final is needed: its cells 128 and 254 are
        // filled with N/A and stay merely placed, while the champion's cell 255 is done.
        QTest::newRow("double, 127 wins the first final")
            << 2 << 2 << Steps([](Field& f) {
                   f.win(125);
                   f.win(127);
               })
            << 127 << "P1" << Steps([](Field& f) {
                   for (int p : {128, 254}) {
                       QCOMPARE(f.at(p), u"N/A"_qs);
                       QCOMPARE(f.state(p), S::PosPlaced);
                   }
                   QCOMPARE(f.state(255), S::PosDone);
               });
        // Losing at 127 is P1's first defeat, so a second final is played, with P1 at 128 and P2
        // at 254. P2 wins it, and the end position is 254 instead of 127.
        QTest::newRow("double, the second final decided at 254")
            << 2 << 2 << Steps([](Field& f) {
                   f.win(125);
                   f.lose(127);
                   f.win(254);
               })
            << 254 << "P2" << Steps([](Field& f) {
                   QCOMPARE(f.at(128), u"P1"_qs);
                   QCOMPARE(f.at(254), u"P2"_qs);
                   QCOMPARE(f.state(128), S::PosDone);
                   QCOMPARE(f.state(254), S::PosDone);
                   QCOMPARE(f.state(255), S::PosDone);
               });
        // With a single player the opponents' cells have nobody to beat. The bye is at 253, and
        // the final's cells stay placed and never become done, yet 255 still receives P1.
        QTest::newRow("double, one player") << 2 << 1 << Steps([](Field& f) {
            f.win(125);
            f.win(127);
        }) << 127 << "P1" << Steps([](Field& f) {
            for (int p : {127, 128, 254}) QCOMPARE(f.state(p), S::PosPlaced);
            QCOMPARE(f.state(253), S::PosBye);
            QCOMPARE(f.state(255), S::PosDone);
        });
    }
    void championDeclared() {
        QFETCH(int, elimination);
        QFETCH(int, players);
        QFETCH(Steps, steps);
        QFETCH(int, endPos);
        QFETCH(QString, champion);
        QFETCH(Steps, check);
        Field f(2, elimination);
        // Overrides the count after the field is built for two, which is how the one-player row
        // gets its empty places.
        f.c().players.numPlayers = players;
        // Queued before the steps, because the last step asks for the confirmation before it
        // returns.
        f.t.windows.answerConfirmNext(pressIncorrect());
        steps(f);
        QCOMPARE(f.c().chart.EndPos, endPos);
        // The champion's own cell depends on the format: 127 ends a single elimination chart and
        // 255 a double one.
        QCOMPARE(f.at(elimination == 1 ? 127 : 255), champion);
        check(f);
        // One confirmation, asked for the deciding position, even in rows where earlier steps won
        // matches too.
        QCOMPARE(f.t.windows.confirmsShown, QList<int>{endPos});

        // A second deciding result while the champion is known does nothing.
        QStringList chart;
        // Name and state number are joined for each cell, so a change of either one shows up in
        // the comparison.
        for (int p = 1; p <= 255; ++p) chart << f.at(p) + QString::number(int(f.state(p)));
        // The call names the opposing cell of the deciding match: 125 against 126, and 128 against
        // 127 or 254. Were it accepted, the chart would get another end position and possibly
        // another champion.
        AnnWinner(endPos == 126 ? 125 : 128);
        QStringList after;
        for (int p = 1; p <= 255; ++p) after << f.at(p) + QString::number(int(f.state(p)));
        QCOMPARE(after, chart);
        QCOMPARE(f.c().chart.EndPos, endPos);
        QCOMPARE(f.t.windows.confirmsShown.size(), 1);
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // The confirmation window as the operator sees it: the champion only, at its own place; the
    // next result shows the window as it always was.
    void championConfirmationWindow() {
        Field f(2, 1);
        // A reference to the live model, so the checks after the answer see how the window was
        // left, while the copy taken below holds what it showed while asking.
        const WinConfModel& m = f.c().play.winConf;
        // What the window shows while it asks.
        struct Shown {
            // Several starting values are the opposite of what is expected, such as boxes true and
            // blinking false, so the checks fail if the callback never runs.
            int tourState = 0;
            QString status, lblMain, lblMess, name, correct, incorrect;
            bool championMode = false, boxes = true, blinking = false, placed = false;
            QPoint place;
        } shown;
        // The values have to be copied inside the callback: once the operator has answered, the
        // window stops blinking and its state no longer shows what was on screen.
        f.t.windows.answerConfirmNext([&](int) {
            shown = {f.c().mytour.TourState,
                     f.c().app.frame.text(FrameText::StatusLine),
                     m.lblMain,
                     m.lblMess,
                     m.lblPLY(0),
                     m.cmdTell(0),
                     m.cmdTell(1),
                     m.championMode,
                     m.frameShown || m.checksShown || m.loserShown,
                     m.blinking,
                     m.placed,
                     QPoint(m.left, m.top)};
            return refuseWinConf();
        });
        f.win(125);
        QCOMPARE(f.t.windows.confirmsShown, QList<int>{125});
        // The tournament already counts as completed while the question is still open, whatever
        // the answer turns out to be.
        QCOMPARE(shown.tourState, 2);
        QCOMPARE(shown.status, u"Completed. Right click champion to close."_qs);
        QVERIFY(shown.championMode);
        // One flag stands for the frame, the checks and the loser's part, and it is true if any of
        // them shows, so false proves that all three are hidden.
        QVERIFY(!shown.boxes);
        QCOMPARE(shown.lblMain, u"Confirming tournament champion"_qs);
        QCOMPARE(shown.lblMess,
                 u"Please confirm tournament champion...\r\n\r\nNotes: Once the champion is "
                 "confirmed, the tournament is automatically saved and closed and modifications "
                 "are no longer allowed.  Final results will also be recorded in each player's "
                 "database record.\r\n\r\nTournament champion is: "_qs);
        QCOMPARE(shown.name, u"P1"_qs);
        QCOMPARE(shown.correct, u"Correct"_qs);
        QCOMPARE(shown.incorrect, u"Incorrect"_qs);
        QVERIFY(shown.blinking);
        QVERIFY(shown.placed);
        QCOMPARE(shown.place, QPoint(3855, 2565));
        // Read from the live model after the refusal: the blinking ended with the answer.
        QVERIFY(!m.blinking);
        // Prepares the same window for an ordinary result, which must bring back the parts the
        // champion's question had hidden.
        PrepareWinConf(125, true);
        QVERIFY(!m.championMode);
        QVERIFY(m.frameShown && m.checksShown && m.loserShown);
        QCOMPARE(QPoint(m.left, m.top), QPoint(3855, 2565)); // it keeps its place
    }

    // The operator's answer, in a real and in a simulated tournament.
    void answers_data() {
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("closed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("status");
        // Declining a real tournament leaves it open with Closed at 0 and writes no file, so the
        // status line keeps inviting the operator to close it.
        QTest::newRow("real, Incorrect")
            << false << false << QStringList{QString::fromUtf16(ChampionDeclinedText)} << 0
            << false << "Completed. Right click champion to close.";
        QTest::newRow("real, Correct")
            << false << true << QStringList{} << -1 << true << "Tournament closed";
        QTest::newRow("simulation, Correct")
            << true << true << QStringList{QString::fromUtf16(SimulationRecordedText)} << -1
            << false << "Tournament simulation completed";
        // Declining does not keep a simulation open: Closed becomes -1 as after Correct, and just
        // the message differs.
        QTest::newRow("simulation, Incorrect")
            << true << false << QStringList{QString::fromUtf16(SimulationDeclinedText)} << -1
            << false << "Tournament simulation completed";
    }
    void answers() {
        QFETCH(bool, simulation);
        QFETCH(bool, confirmed);
        QFETCH(QStringList, messages);
        QFETCH(int, closed);
        QFETCH(bool, saved);
        QFETCH(QString, status);
        Field f(2, 1);
        AppContext& c = f.c();
        // Opened before the final is won, since the closing takes the simulated or the real path
        // at that moment.
        c.play.sim.setOpen(simulation);
        // Sounds have to be on for the count at the end of the test to mean anything.
        c.app.soundOff = false;
        const QString file = f.t.dir() + u"/Friday.tor"_qs;
        f.t.fileDialog.answerNext(file); // the closing's save names the untitled tournament
        f.t.windows.answerConfirmNext(confirmed ? pressCorrect() : pressIncorrect());
        f.win(125);
        QCOMPARE(f.t.windows.confirmsShown, QList<int>{125});
        QCOMPARE(f.t.messages.texts(), messages);
        // Completed in all four rows: the state follows from the final being won, while Closed
        // depends on the answer.
        QCOMPARE(c.mytour.TourState, qint16(2));
        QCOMPARE(c.mytour.Closed, qint16(closed));
        // The file name is queued in each row, so a missing file means that no save was made.
        QCOMPARE(QFileInfo::exists(file), saved);
        if (saved) {
            const TourRecord back = onDisk(file);
            QCOMPARE(back.Closed, qint16(-1));
            QCOMPARE(back.TourState, qint16(2));
        }
        QCOMPARE(c.app.frame.text(FrameText::StatusLine), status);
        // In these rows the winner panel appears exactly when the tournament was saved, that is,
        // for a real one that was confirmed.
        const bool panel = saved;
        QCOMPARE(c.app.frame.champion().shown, panel);
        if (panel) {
            const FrameState::Champion& w = c.app.frame.champion();
            QCOMPARE(w.champion, u"P1"_qs);
            QCOMPARE(w.tourName, u"Friday"_qs); // as its first save named it
            QCOMPARE(QPoint(w.left, w.top), QPoint(3330, 2685));
        }
        // The win of the final sounds; the closing adds its own.
        QCOMPARE(f.t.sound.played().count(sound105()), panel ? 2 : 1);
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // Confirmed, the closing records each registered player's place in Player.plr, once; the
    // champion's cell asked again afterwards closes nothing a second time.
    void closingRecordsThePlayersHistory() {
        Field f(2, 1);
        AppContext& c = f.c();
        const QString plr = c.dataPath + u"Player.plr"_qs;
        QByteArray bytes;
        for (int k = 1; k <= 2; ++k) {
            PlayerRecord r;
            r.Active = -1;
            // The alias is the name the chart uses for the player, and the slot below gets the
            // same alias and the record's number, which ties cell, slot and record together.
            r.Alias = Field::player(k);
            r.FullName = QStringLiteral("Full name %1").arg(k);
            bytes += record::toBytes(r);
            c.mytour.Alias(k) = Field::player(k);
            c.mytour.PlayerId(k) = qint16(k);
            c.mytour.Sex(k) = 1;
            c.players.addRegistration(RegisteredPlayer::of(c.mytour, k));
        }
        writeFile(plr, bytes);
        // Opened after the bytes are written, so the two records are there when the closing looks
        // for them.
        c.players.playerFile.open(plr);
        c.records.dbLinked = true;
        c.records.tourDateText = u"Dec 21/26"_qs;
        const QString file = f.t.dir() + u"/Friday.tor"_qs;
        f.t.fileDialog.answerNext(file);
        f.t.windows.answerConfirmNext(pressCorrect());
        f.win(125);
        QCOMPARE(c.mytour.Closed, qint16(-1));
        QCOMPARE(onDisk(file).Closed, qint16(-1));
        const QByteArray after = readAll(plr);
        // An equal size shows that the results were written into the existing records and that
        // none was added.
        QCOMPARE(after.size(), bytes.size());
        const QStringList places{u"1st place"_qs, u"2nd place"_qs};
        for (int k = 1; k <= 2; ++k) {
            PlayerRecord r;
            // Records are read by position: player 2 begins after one full PlayerRecLen.
            record::fromBytes(r, after.mid((k - 1) * PlayerRecLen, PlayerRecLen));
            QCOMPARE(r.History(1).Used, qint16(-1));
            QCOMPARE(r.History(1).Place.text(), places[k - 1]);
            // The tournament had no title, so the history carries the name taken from the file it
            // was saved to, Friday.tor. The save has to name it before the histories are written.
            QCOMPARE(r.History(1).Tour.text(), u"Friday"_qs);
            QCOMPARE(r.History(1).Date.text(), u"Dec 21/26"_qs);
            // The second history entry is still free, so the closing added one result per player.
            QCOMPARE(r.History(2).Used, qint16(0));
        }
        QVERIFY(f.t.messages.texts().isEmpty());
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // While the simulator plays its run, the champion shows in the chart and nothing else.
    void simulationRunReachesItsFinal() {
        Field f(2, 2);
        // An open simulator is not enough for silence: with SimPlaying off, the same final asks
        // for confirmation and ends with a message, as the simulation rows of answers() show.
        f.c().play.sim.setOpen(true);
        f.c().play.tables.SimPlaying = true;
        f.win(125);
        f.win(127);
        QCOMPARE(f.at(255), u"P1"_qs);
        QCOMPARE(f.c().chart.EndPos, 127);
        QVERIFY(f.t.windows.confirmsShown.isEmpty());
        QVERIFY(f.t.messages.texts().isEmpty());
        // Reaching the final during a run does not close the tournament, though the champion and
        // the end position are set.
        QCOMPARE(f.c().mytour.Closed, qint16(0));
    }

    // The champion's Calcutta buyer and prize on the winner panel: P1 wins, the pool is 420 and
    // place 1 takes it all.
    void calcuttaLine_data() {
        QTest::addColumn<int>("calcOption");
        QTest::addColumn<double>("wager"); // on the champion
        QTest::addColumn<QString>("line");
        QTest::newRow("bought for 150")
            << 1 << 150.0 << "Calcutta winner: Joe / Prize: 420.0";
        // With nothing wagered on P1 the whole 420 lies on P2, so the pool is the same as in the
        // first row and just the buyer is lacking.
        QTest::newRow("not auctioned")
            << 1 << 0.0 << "Calcutta winner: Not auctionned / Unclaimed prize: 420.0";
        // Option 2 leaves the line empty although wagers are set, so the option decides and not
        // the amounts.
        QTest::newRow("no Calcutta") << 2 << 150.0 << "";
    }
    void calcuttaLine() {
        QFETCH(int, calcOption);
        QFETCH(double, wager);
        QFETCH(QString, line);
        Field f(2, 1);
        TourRecord& r = f.c().mytour;
        r.CalcOption = qint16(calcOption);
        r.CalcPrizePct = 100;
        for (int k = 1; k <= 2; ++k) {
            r.Alias(k) = Field::player(k);
            f.c().players.addRegistration(RegisteredPlayer::of(r, k));
        }
        // The spaces around the name are deliberate: the panel's line is expected to show plain
        // Joe.
        r.CalcOwner(1) = QStringLiteral("  Joe ");
        r.Wager(1) = wager;
        // Keeps the pool at 420 whatever the row wagers: 150 and 270, or 0 and 420.
        r.Wager(2) = 420 - wager;
        r.CalcS.fill(0);
        r.CalcS(1, 2) = 64;
        // The percentage for a place stands one row below its number: row 2 belongs to place 1,
        // and 100 gives it the whole pool.
        r.CalcS(2, 2) = 100;
        f.t.fileDialog.answerNext(f.t.dir() + u"/Calcutta.tor"_qs);
        f.win(125);
        QCOMPARE(f.c().app.frame.champion().calcWinner, line);
        // A champion nobody bought leaves the prize unclaimed: nothing is stored on the slot.
        QCOMPARE(r.CalcPrize(1), calcOption == 1 && wager > 0 ? 420.0 : 0.0);
        QCOMPARE(r.CalcPrize(2), 0.0);
        // The file has to agree with memory, so the prize must be on the slot before the closing
        // saves.
        QCOMPARE(onDisk(f.t.dir() + u"/Calcutta.tor"_qs).CalcPrize(1), r.CalcPrize(1));
    }

    // Every paid Calcutta place is settled by the closing: the runner-up's buyer has his prize
    // on his slot, in the file, and on the Calcutta manager's card, at once.
    void everyPaidPlaceIsSettled() {
        Field f(2, 1);
        TourRecord& r = f.c().mytour;
        r.CalcOption = 1;
        r.CalcPrizePct = 100;
        for (int k = 1; k <= 2; ++k) {
            r.Alias(k) = Field::player(k);
            r.Sex(k) = 1;
            f.c().players.addRegistration(RegisteredPlayer::of(r, k));
        }
        r.CalcOwner(1) = QStringLiteral("Joe");
        r.CalcOwner(2) = QStringLiteral("Sue");
        r.Wager(1) = 300;
        r.Wager(2) = 120;
        // Cleared first, so that the two places set below are the only ones with a share.
        r.CalcS.fill(0);
        r.CalcS(1, 2) = 64;
        r.CalcS(2, 2) = 60;
        r.CalcS(3, 2) = 40;
        f.t.fileDialog.answerNext(f.t.dir() + u"/Calcutta.tor"_qs);
        f.win(125);
        // The pool is 300 + 120 = 420, and place 1 is paid 60 percent of it: 252.
        QCOMPARE(r.CalcPrize(1), 252.0);
        // The remaining 40 percent of 420 is 168, for the buyer of the player who lost the final.
        QCOMPARE(r.CalcPrize(2), 168.0);
        QCOMPARE(onDisk(f.t.dir() + u"/Calcutta.tor"_qs).CalcPrize(2), 168.0);
        // A new manager is loaded after the closing, so its card shows the stored prize and not
        // one left over from earlier. Its two loading steps come before the click on a player.
        Auction a;
        a.load();
        a.finishLoad();
        QVERIFY(a.lstPLR_Click(1));
        QCOMPARE(a.lblWager.at(2), u"168.00"_qs);
    }

    // A save that fails does not stop the closing, which then says the file does not know and
    // leaves the save commands to the operator.
    void closedUnsaved() {
        Field f(2, 1);
        AppContext& c = f.c();
        const QString file = f.t.dir() + u"/Locked.tor"_qs;
        f.t.fileDialog.answerNext(file);
        // Saved once while still open, so there is a file with Closed 0 for the failed save to
        // leave untouched.
        QVERIFY(SaveAsTour());
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        c.records.autoSave = true; // which left the save command disabled
        c.app.frame.setEnabled(MenuItem::mnuSave, false);
        // Drops what the first save may have said, so the list below holds the closing's messages
        // alone.
        f.t.messages.clear();
        f.win(125);
        // The order matters: first the save reports its failure, then the closing says that the
        // tournament is closed but not saved.
        QCOMPARE(f.t.messages.texts(),
                 (QStringList{notAbleToSave(u"Tournament"_qs, file),
                              QString::fromUtf16(ClosedUnsavedText)}));
        QCOMPARE(c.mytour.Closed, qint16(-1));
        // Memory and file disagree here on purpose: -1 in memory, 0 on disk, until a later save
        // succeeds.
        QCOMPARE(onDisk(file).Closed, qint16(0));
        QVERIFY(c.app.frame.champion().shown);
        QCOMPARE(c.app.frame.text(FrameText::StatusLine), u"Tournament closed"_qs);
        // The command had been disabled above, so the closing itself must have enabled it again.
        QVERIFY(c.app.frame.enabled(MenuItem::mnuSave));
        QVERIFY(c.app.frame.enabled(MenuItem::mnuSaveAs));
        // Once the file can be written again, the save command keeps the closing.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        mnuSave_Click();
        QCOMPARE(onDisk(file).Closed, qint16(-1));
    }

    // Declined, the champion's cell offers the closing again.
    void championCellCloses() {
        Field f(2, 2);
        // This answer serves the first confirmation, the one asked when 127 is won.
        f.t.windows.answerConfirmNext(pressIncorrect());
        f.win(125);
        f.win(127);
        QCOMPARE(f.c().mytour.Closed, qint16(0));
        // Removes the message about the declined champion, leaving the cell's own question to be
        // checked.
        f.t.messages.clear();
        // Yes answers the cell's question. It leads to the confirmation window, which is asked for
        // 127 a second time.
        f.t.messages.answerNext(Msg::Yes);
        const QString file = f.t.dir() + u"/Cell.tor"_qs;
        f.t.fileDialog.answerNext(file);
        PlayRoot_MouseDown(255, PopButton::Right);
        QCOMPARE(f.t.messages.texts(),
                 QStringList{u"P1 is currently holding the champion's position.  Would you like "
                             "to confirm the final results and close the tournament?"_qs});
        QCOMPARE(f.t.windows.confirmsShown, (QList<int>{127, 127}));
        QCOMPARE(f.c().mytour.Closed, qint16(-1));
        QCOMPARE(onDisk(file).Closed, qint16(-1));
        QVERIFY(f.c().app.frame.champion().shown);
        // The press on the champion's cell asks its question in place of opening the usual pop-up.
        QVERIFY(f.t.windows.popups.isEmpty());
    }

    // The winner panel follows the mouse while a button is down on it.
    void panelMovesWithTheMouse() {
        TestContext t;
        AppContext& c = t.app();
        c.app.frame.showChampion(u"Ann"_qs, u"Friday"_qs, QString());
        PicWin_MouseMove(600, 300); // no button down: nothing
        // The press point is given relative to the panel and is the point the panel keeps under
        // the pointer.
        PicWin_MouseDown(150, 90);
        QVERIFY(c.play.PanelDragging);
        // The pointer is 300 right of and 60 above the press point, so the panel moves by (300,
        // -60), from (3330, 2685) to (3630, 2625).
        PicWin_MouseMove(450, 30);
        PicWin_MouseMove(150, 90); // the panel moved under the pointer
        PicWin_MouseUp();
        // With the button released this move has to be ignored; otherwise it would shift the panel
        // by another (-150, -90).
        PicWin_MouseMove(0, 0);
        // A reference to the panel's live state, so the last check sees the place set by the
        // second showChampion.
        const FrameState::Champion& w = c.app.frame.champion();
        QCOMPARE(QPoint(w.left, w.top), QPoint(3330 + 300, 2685 - 60));
        QVERIFY(!c.play.PanelDragging);
        // Shown again, it starts from its first place.
        c.app.frame.showChampion(u"Ann"_qs, u"Friday"_qs, QString());
        QCOMPARE(QPoint(w.left, w.top), QPoint(3330, 2685));
    }
};

// Runs the tests without creating an application object. The moc file is included after it because
// the test class is declared in this source file.
QTEST_APPLESS_MAIN(TestCloseTour)
#include "tst_closetour.moc"
