/*
 * Tests the confirmation of a match result through the play functions and the window's model, with
 * no widgets. A test fills the tournament record, shows the window, types into its boxes and
 * answers with button 0 or 1. It then reads the outcome from the stored games and scores, from
 * winConfOk, and from the model and the logged messages. What showing depends on goes into the
 * record first, because showing takes the two record flags from it and either empties the boxes
 * or, when editing, loads the stored result.
 */
#include "PlayFixture.h"
#include "play/WinConf.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Box = WinConfModel::Box;
// The shared ending of the three missing-score messages. It opens with the full stop, so the text
// put before it ends on a player's name.
const QString tail =
    u".\r\n\r\nDe-select \"Record score\" if you are not recording scores for this tournament "
    "(and to eliminate this warning message)."_qs;

// The confirmation window prepared for P1 beating P54 (game 1), shown, as Register WIN does.
struct Window : Field {
    Window()
        : Field(64, 2, true) {
        // A race of 5 allows the loser at most 4 games; the rows of correct_data try both 4 and 5.
        c().mytour.Race(1) = 5;
        // The same position that show() prepares and stored() reads. If they differed, the checks
        // would look at another match's result.
        c().play.resultPosition = 1;
    }
    WinConfModel& m() { return c().play.winConf; }
    // Can be called again on the same Window: a plain call starts a new result, while editMode
    // brings back the one in the record.
    void show(bool editMode = false) {
        PrepareWinConf(1, editMode);
        play::winConfShown();
    }
    // Goes through the key filter, as an operator would, instead of writing the model's strings
    // directly.
    void type(const QString& games, const QString& s1, const QString& s2) {
        play::winConfTyped(Box::LoserGames, games);
        play::winConfTyped(Box::WinnerScore, s1);
        play::winConfTyped(Box::LoserScore, s2);
    }
    // In the order games, winner's score, loser's score. A match without a result gives -1 three
    // times, since 0 is a score that can be recorded.
    QList<int> stored() {
        const TourRecord& r = c().mytour;
        return {r.LoserGames(1), r.Score(1, 1), r.Score(1, 2)};
    }
};
} // namespace

class TestWinConf : public QObject {
    Q_OBJECT
private slots:
    void preparedForTheMatch() {
        Window w;
        // Stored before the first showing, so that the empty boxes below prove a new result
        // ignores an old one. The loser's score is left unset for the editing half.
        w.c().mytour.LoserGames(1) = 3;
        w.c().mytour.Score(1, 1) = 9;
        w.show();
        QCOMPARE(w.m().names(0), u"P1"_qs);
        QCOMPARE(w.m().names(1), u"P54"_qs);
        QCOMPARE(w.m().race, 5);
        QCOMPARE(w.m().buttons(0), u"Correct"_qs);
        QCOMPARE(w.m().buttons(1), u"Incorrect"_qs);
        // A new result starts from empty boxes.
        QVERIFY(w.m().loserGames.isEmpty() && w.m().scores(0).isEmpty());
        QVERIFY(w.m().gamesShown && w.m().scoresShown && w.m().frameShown && w.m().blinking);

        w.show(true); // editing: the stored result
        QCOMPARE(w.m().buttons(0), u"Save and Exit"_qs);
        QCOMPARE(w.m().buttons(1), u"Cancel"_qs);
        QCOMPARE(w.m().loserGames, u"3"_qs);
        QCOMPARE(w.m().scores(0), u"9"_qs);
        QVERIFY(w.m().scores(1).isEmpty()); // -1: not recorded
        QVERIFY(w.t.errors.reports.isEmpty());
    }

    // "Correct" with what was typed: accepted (what is stored), or refused (its message and
    // the box that takes the focus), the checks in their order.
    void correct_data() {
        QTest::addColumn<bool>("games");  // "Record games won"
        QTest::addColumn<bool>("scores"); // "Record scores"
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QList<int>>("stored"); // LoserGames, Score(1), Score(2)
        // The values correct() puts into the record before showing; keep the two in step. No
        // refused row types one of them into its own box, so a partial store would be noticed.
        const QList<int> untouched{7, 8, 6};
        // The focus column holds plain ints, turned back into Box when compared. Accepted rows
        // carry -1, which is not looked at.
        const int match = int(Box::LoserGames), s0 = int(Box::WinnerScore), s1 = int(Box::LoserScore);
        // Both scores are good here, so the games alone cause the refusal: 5 is not below the race
        // of 5.
        QTest::newRow("games equal the race")
            << true << true << QStringList{u"5"_qs, u"1"_qs, u"2"_qs}
            << u"P54's game(s) won may not exceed or equal P1"_qs << match << untouched;
        QTest::newRow("games above the race")
            << true << false << QStringList{u"12"_qs, {}, {}}
            << u"P54's game(s) won may not exceed or equal P1"_qs << match << untouched;
        // All three boxes are empty, yet one message is expected: the games check comes first and
        // ends the answer.
        QTest::newRow("games blank, before the scores")
            << true << true << QStringList{{}, {}, {}}
            << u"Please enter how many game(s) won by P54."_qs << match << untouched;
        QTest::newRow("one below the race")
            << true << true << QStringList{u"4"_qs, u"120"_qs, u"98"_qs} << QString() << -1
            << QList<int>{4, 120, 98};
        // A typed 0 counts as a score, and beside it the loser's box may stay empty and is stored
        // as -1. With 3 for the winner, the "loser's score missing" row is refused.
        QTest::newRow("winner's score 0, loser's empty")
            << true << true << QStringList{u"0"_qs, u"0"_qs, {}} << QString() << -1
            << QList<int>{0, 0, -1};
        QTest::newRow("winner's score missing")
            << true << true << QStringList{u"2"_qs, {}, u"3"_qs}
            << u"You did not record any score for P1"_qs + tail << s0 << untouched;
        QTest::newRow("loser's score missing")
            << true << true << QStringList{u"2"_qs, u"3"_qs, {}}
            << u"You did not record any score for P54"_qs + tail << s1 << untouched;
        // One message names both players, and the focus goes to the first of the two empty boxes.
        QTest::newRow("both scores missing")
            << true << true << QStringList{u"2"_qs, {}, {}}
            << u"You did not record any score for both P1 and P54"_qs + tail << s0 << untouched;
        // Hidden boxes: scores unchecked keeps the stored scores, games unchecked stores none.
        QTest::newRow("scores not recorded") << true << false << QStringList{u"1"_qs, {}, {}}
                                             << QString() << -1 << QList<int>{1, 8, 6};
        // The 7 stored beforehand becomes -1, because this is a new result; an edit would keep it.
        QTest::newRow("games not recorded") << false << true << QStringList{{}, u"5"_qs, u"0"_qs}
                                            << QString() << -1 << QList<int>{-1, 5, 0};
        QTest::newRow("nothing recorded")
            << false << false << QStringList{{}, {}, {}} << QString() << -1 << QList<int>{-1, 8, 6};
    }
    void correct() {
        QFETCH(bool, games);
        QFETCH(bool, scores);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QList<int>, stored);
        Window w;
        TourRecord& r = w.c().mytour;
        r.LoserGames(1) = 7;
        r.Score(1, 1) = 8;
        r.Score(1, 2) = 6;
        // The record's flags are -1 for on and 0 for off. They are set before show(), which
        // carries them into the model as booleans.
        r.RecordGames = games ? -1 : 0;
        r.RecordScores = scores ? -1 : 0;
        w.show();
        QCOMPARE(w.m().recordGames, games);
        QCOMPARE(w.m().recordScores, scores);
        QCOMPARE(w.m().gamesShown, games);
        QCOMPARE(w.m().scoresShown, scores);
        if (games) play::winConfTyped(Box::LoserGames, typed[0]);
        if (scores) {
            play::winConfTyped(Box::WinnerScore, typed[1]);
            play::winConfTyped(Box::LoserScore, typed[2]);
        }
        // Created after showing and typing, so the single request counted below can come only from
        // the refused answer.
        QSignalSpy focused(&w.m(), &WinConfModel::focusRequested);
        // An accepted answer sets -1 and "Incorrect" sets 0, so a 5 that survives shows that
        // neither was written.
        w.c().play.winConfOk = 5; // what a refusal leaves alone
        const bool answered = play::winConfAnswered(0);
        QCOMPARE(answered, message.isEmpty());
        QCOMPARE(w.stored(), stored);
        if (answered) {
            QCOMPARE(w.c().play.winConfOk, -1);
            QVERIFY(w.t.messages.texts().isEmpty());
            QVERIFY(!w.m().blinking);
            QCOMPARE(w.m().nameColour, WinConfModel::NameColour);
            QCOMPARE(r.RecordGames, qint16(games ? -1 : 0));
            QCOMPARE(r.RecordScores, qint16(scores ? -1 : 0));
        } else {
            QCOMPARE(w.c().play.winConfOk, 5);
            QCOMPARE(w.t.messages.texts(), QStringList{message});
            QCOMPARE(focused.size(), 1);
            QCOMPARE(focused[0][0].value<Box>(), Box(focus));
            QVERIFY(w.m().blinking); // still waiting for an answer
        }
    }

    void incorrectStoresNothing() {
        Window w;
        w.show();
        w.type(u"3"_qs, u"7"_qs, u"2"_qs);
        // Mimics a click on the check box: the model's value changes first, then the handler
        // carries it to the record.
        w.m().recordScores = false;
        play::recordScoresChanged();
        QCOMPARE(w.c().mytour.RecordScores, qint16(0));
        QVERIFY(play::winConfAnswered(1));
        QCOMPARE(w.c().play.winConfOk, 0);
        QCOMPARE(w.stored(), (QList<int>{-1, -1, -1}));
        // The check box's change stays, whatever the answer.
        QCOMPARE(w.c().mytour.RecordScores, qint16(0));
        QVERIFY(!w.m().blinking);
        QCOMPARE(w.m().nameColour, WinConfModel::NameColour);
        // Closed any other way, it is never "Correct".
        w.show();
        w.type(u"3"_qs, u"7"_qs, u"2"_qs);
        play::winConfClosing();
        QCOMPARE(w.c().play.winConfOk, 0);
        QCOMPARE(w.stored(), (QList<int>{-1, -1, -1}));
    }

    // With the games box hidden, an edit leaves the stored 2 alone, where a new result would store
    // -1. The scores 11 and 4 are loaded by the showing and pass the checks without any typing.
    void editingWithoutGamesKeepsThem() {
        Window w;
        w.c().mytour.LoserGames(1) = 2;
        w.c().mytour.Score(1, 1) = 11;
        w.c().mytour.Score(1, 2) = 4;
        w.c().mytour.RecordGames = 0;
        w.show(true);
        QVERIFY(!w.m().gamesShown);
        QVERIFY(play::winConfAnswered(0));
        QCOMPARE(w.stored(), (QList<int>{2, 11, 4}));
        QVERIFY(w.m().loserGames.isEmpty()); // emptied for the next use
    }

    // The check boxes switch their flag at once and show or hide their boxes; one changed by
    // the window's showing acts as if clicked.
    void checkBoxes() {
        Window w;
        // The new result opens with an empty box, so this 3 can appear only once the box is
        // checked again.
        w.c().mytour.LoserGames(1) = 3;
        w.show();
        QSignalSpy focused(&w.m(), &WinConfModel::focusRequested);
        // Hiding the games box moves the focus to the winner's score; further down, hiding the
        // scores moves it back to the games.
        w.m().recordGames = false;
        play::recordGamesChanged();
        QCOMPARE(w.c().mytour.RecordGames, qint16(0));
        QVERIFY(!w.m().gamesShown);
        QCOMPARE(focused.last()[0].value<Box>(), Box::WinnerScore);
        w.m().recordGames = true;
        play::recordGamesChanged();
        QVERIFY(w.m().gamesShown);
        QCOMPARE(w.m().loserGames, u"3"_qs); // the stored games come back
        QCOMPARE(focused.last()[0].value<Box>(), Box::LoserGames);

        play::winConfTyped(Box::WinnerScore, u"9"_qs);
        w.m().recordScores = false;
        play::recordScoresChanged();
        QVERIFY(!w.m().scoresShown);
        QCOMPARE(focused.last()[0].value<Box>(), Box::LoserGames);
        w.m().recordScores = true;
        play::recordScoresChanged();
        QCOMPARE(focused.last()[0].value<Box>(), Box::LoserScore); // the winner's has a score

        // Showing again follows the tournament's flags.
        w.c().mytour.RecordScores = 0;
        w.show();
        QVERIFY(!w.m().recordScores && !w.m().scoresShown);
    }

    void winnersNameBlinks() {
        Window w;
        w.show();
        play::winConfBlinkTick();
        QCOMPARE(w.m().nameColour, WinConfModel::BlinkColour);
        play::winConfBlinkTick();
        QCOMPARE(w.m().nameColour, WinConfModel::NameColour);
        // A third tick leaves the name in the blink colour, so the return to the normal colour
        // after the answer is a real change.
        play::winConfBlinkTick();
        play::winConfTyped(Box::LoserGames, u"9"_qs);
        QVERIFY(!play::winConfAnswered(0)); // refused: still blinking
        QVERIFY(w.m().blinking);
        // The 9 still in the box, too many for a race of 5, does not stop button 1, which skips
        // the checks.
        QVERIFY(play::winConfAnswered(1));
        QCOMPARE(w.m().nameColour, WinConfModel::NameColour);
        play::winConfBlinkTick(); // a late tick after the answer
        QCOMPARE(w.m().nameColour, WinConfModel::NameColour);
    }

    // Keys as the boxes filter them: digits only, with the message for any other; a score
    // box takes four and leaves the adding machine's keys to it.
    void keysTyped_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("refusals");
        QTest::newRow("games") << int(Box::LoserGames) << u"12"_qs << u"12"_qs << 0;
        // In the games box the letter and the minus each draw a message, hence 2. The score box in
        // the next row drops its minus silently.
        QTest::newRow("games with letters") << int(Box::LoserGames) << u"1a-2"_qs << u"12"_qs << 2;
        QTest::newRow("negative score") << int(Box::WinnerScore) << u"-3"_qs << u"3"_qs << 0;
        QTest::newRow("adding machine keys")
            << int(Box::LoserScore) << u"1+2*3x"_qs << u"123"_qs << 0;
        // The fifth digit is dropped without a message, unlike a wrong key.
        QTest::newRow("five digits") << int(Box::WinnerScore) << u"12345"_qs << u"1234"_qs << 0;
        // The point is not among the keys passed over silently, so it costs one message while both
        // digits stay.
        QTest::newRow("a point") << int(Box::WinnerScore) << u"1.5"_qs << u"15"_qs << 1;
    }
    void keysTyped() {
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, refusals);
        Window w;
        w.show();
        play::winConfTyped(Box(box), keys);
        const WinConfModel& m = w.m();
        QCOMPARE(Box(box) == Box::LoserGames ? m.loserGames
                                           : m.scores(box == int(Box::WinnerScore) ? 0 : 1),
                 text);
        // Builds a list with the same message repeated once per refused key, so 0 expects no
        // message at all.
        QCOMPARE(w.t.messages.texts(), QStringList(refusals, QString::fromUtf16(DigitsOnlyText)));
    }

    // Whatever reached a box other than by its keys (a paste) is refused as the keys are.
    void pastedLettersAreRefused() {
        Window w;
        w.show();
        // Written straight into the model to get past the key filter. Both scores are typed
        // properly, so the letter alone can cause the refusal.
        w.m().loserGames = u"2x"_qs;
        play::winConfTyped(Box::WinnerScore, u"1"_qs);
        play::winConfTyped(Box::LoserScore, u"1"_qs);
        QVERIFY(!play::winConfAnswered(0));
        QCOMPARE(w.t.messages.texts(), QStringList{QString::fromUtf16(DigitsOnlyText)});
        QCOMPARE(w.stored(), (QList<int>{-1, -1, -1}));
    }
};

QTEST_GUILESS_MAIN(TestWinConf)
#include "tst_winconf.moc"
