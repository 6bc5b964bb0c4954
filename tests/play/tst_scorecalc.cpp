/*
 * Drives the adding machine that serves the confirmation window's two score boxes and checks its
 * arithmetic, its limits and the ways it opens and closes. Typed keys go through the preview,
 * while box buttons and panel keys call the machine directly. A Machine sets up the boxes and
 * listens to both models' signals, gathering the texts and focus requests that the table rows in
 * sequences_data() expect. The rows hold their actions unrun, and sequences() runs each one
 * against a fresh Machine.
 */
#include "play/ScoreCalc.h"
#include "play/WinConf.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using Act = std::function<void()>;
using Box = WinConfModel::Box;

// Both texts are compared word for word with the messages shown, so a change of wording in the
// machine has to be made here too.
const QString tooHigh = u"The total score for a single match may not exceed 9999."_qs;
const QString negative = u"The total score for a single match may not be negative."_qs;

// Keys typed while the window previews them; the ones not discarded reach the focused control.
QString reached;
// previewKey() returns true for a key it takes or discards. Digits come back false, so "12-12\r"
// leaves "1212" in reached.
void keys(const QString& typed) {
    for (QChar ch : typed)
        if (!scorecalc::previewKey(ch.unicode())) reached += ch;
}
void click(int box) {
    scorecalc::boxButton(box);
}
// Keys 0 to 9 are the digits; the rows below also use 10 for c, 12 for + and 14 for x.
void press(int key) {
    scorecalc::key(key);
}

// The confirmation window's two score boxes with the adding machine, closed. Records the
// served box's successive texts and where the focus was last sent.
struct Machine {
    TestContext t;
    QStringList trail;
    QString focus;

    // The boxes are filled before the signals are connected, so the trail starts with the first
    // change after that, not with the filling. Clearing reached matters because it is shared by
    // all the rows. The connected lambdas hold this, so a Machine has to stay where it was built.
    Machine(const QStringList& boxes) {
        reached.clear();
        WinConfModel& w = window();
        w.scores(0) = boxes.value(0);
        w.scores(1) = boxes.value(1);
        // Either model may signal without the text having changed, so a repeat of the last text is
        // skipped. A text that comes back after a different one is recorded again. The box is
        // looked up at each signal, which lets the trail follow the machine from one box to the
        // other.
        const auto record = [this] {
            const QString now = window().scores(calc().calcBox);
            if (trail.isEmpty() || trail.last() != now) trail << now;
        };
        QObject::connect(&w, &WinConfModel::changed, record);
        QObject::connect(&calc(), &ScoreCalcModel::changed, record);
        // "=" stands for the machine's own focus request; the names below stand for the window's.
        // Only the latest request is kept.
        QObject::connect(&calc(), &ScoreCalcModel::processFocusRequested,
                         [this] { focus = u"="_qs; });
        QObject::connect(&w, &WinConfModel::focusRequested, [this](Box b) {
            focus = b == Box::LoserGames    ? u"txtMatch"_qs
                    : b == Box::WinnerScore ? u"txtScore0"_qs
                                          : u"txtScore1"_qs;
        });
    }
    AppContext& c() { return t.app(); }
    WinConfModel& window() { return c().play.winConf; }
    ScoreCalcModel& calc() { return c().play.scoreCalc; }
};
} // namespace

class TestScoreCalc : public QObject {
    Q_OBJECT
private slots:
    // Key sequences from two score boxes: what the served box shows along the way and at the
    // end, the messages, and how the machine is left.
    void sequences_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<Act>("act");
        QTest::addColumn<QStringList>("trail"); // the served box's successive texts
        QTest::addColumn<QStringList>("after"); // both boxes at the end
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("served");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("entry");   // what the entry shows
        QTest::addColumn<QString>("reached"); // keys not discarded
        QTest::addColumn<QString>("focus");   // where the focus was last sent
        const QStringList none;
        const QStringList e{{}, {}};
        const QStringList b120{u"120"_qs, {}};

        // The first Enter adds 35 and empties the entry; the second finds nothing typed, so it
        // closes the machine and sends the focus back to the score box.
        QTest::newRow("120 + 35, Enter, Enter again closes")
            << b120 << Act([] { click(0), keys(u"35\r\r"_qs); })
            << QStringList{u"120"_qs, u"155"_qs} << QStringList{u"155"_qs, {}} << none << false << 0
            << u"+"_qs << QString() << u"35"_qs << u"txtScore0"_qs;
        // 9990 + 10 is 10000, one above the limit: the box keeps 9990, the entry is emptied and
        // the machine stays open.
        QTest::newRow("9990 + 10 refused")
            << QStringList{u"9990"_qs, {}} << Act([] { click(0), keys(u"10\r"_qs); })
            << QStringList{u"9990"_qs} << QStringList{u"9990"_qs, {}} << QStringList{tooHigh}
            << true << 0 << u"+"_qs << QString() << u"10"_qs << u"="_qs;
        QTest::newRow("9990 + 9 is the limit")
            << QStringList{u"9990"_qs, {}} << Act([] { click(0), keys(u"9\r"_qs); })
            << QStringList{u"9990"_qs, u"9999"_qs} << QStringList{u"9999"_qs, {}} << none << true
            << 0 << u"+"_qs << QString() << u"9"_qs << u"="_qs;
        // An empty box counts as 0, so the result would be -5.
        QTest::newRow("empty box, - 5 refused")
            << e << Act([] { scorecalc::boxKey(0, '-'), keys(u"5\r"_qs); })
            << QStringList{QString()} << e << QStringList{negative} << true << 0 << u"-"_qs
            << QString() << u"5"_qs << u"="_qs;
        QTest::newRow("12 - 12: a total of 0 shows empty")
            << e << Act([] { click(0), keys(u"12-12\r"_qs); })
            << QStringList{QString(), u"12"_qs, QString()} << e << none << true << 0 << u"-"_qs
            << QString() << u"1212"_qs << u"="_qs;
        // Each operator first carries out the one pending, then becomes pending itself: 0 + 7 is
        // 7, 7 x 3 is 21, and Enter makes 21 + 1 = 22.
        QTest::newRow("7 x 3 + 1 by keys, \"*\" for x")
            << e << Act([] { click(0), keys(u"7*3+1\r"_qs); })
            << QStringList{QString(), u"7"_qs, u"21"_qs, u"22"_qs} << QStringList{u"22"_qs, {}}
            << none << true << 0 << u"+"_qs << QString() << u"731"_qs << u"="_qs;
        // Panel keys bypass the preview, hence nothing in reached.
        QTest::newRow("7 x 3 + 1 by the panel's keys")
            << e << Act([] {
                   click(0), press(7), press(14), press(3), press(12), press(1);
                   scorecalc::equals();
               })
            << QStringList{QString(), u"7"_qs, u"21"_qs, u"22"_qs} << QStringList{u"22"_qs, {}}
            << none << true << 0 << u"+"_qs << QString() << QString() << u"="_qs;
        // Of x, - and x only the last counts, giving 10 x 3 = 30.
        QTest::newRow("an operator with nothing typed only becomes pending")
            << QStringList{u"10"_qs, {}} << Act([] { click(0), keys(u"x-x3\r"_qs); })
            << QStringList{u"10"_qs, u"30"_qs} << QStringList{u"30"_qs, {}} << none << true << 0
            << u"x"_qs << QString() << u"3"_qs << u"="_qs;
        // The preview lets the ninth digit through; it is the entry that stays at eight.
        QTest::newRow("a ninth digit is ignored")
            << e << Act([] { click(0), keys(u"123456789"_qs); }) << QStringList{QString()} << e
            << none << true << 0 << u"+"_qs << u"12345678"_qs << u"123456789"_qs << u"="_qs;
        QTest::newRow("a box holding 0 is emptied on opening")
            << QStringList{u"0"_qs, {}} << Act([] { click(0); }) << QStringList{QString()} << e
            << none << true << 0 << u"+"_qs << QString() << QString() << u"="_qs;
        QTest::newRow("Enter in a score box opens with +")
            << QStringList{{}, u"17"_qs} << Act([] { scorecalc::boxKey(1, '\r'); })
            << QStringList{u"17"_qs} << QStringList{{}, u"17"_qs} << none << true << 1 << u"+"_qs
            << QString() << QString() << u"="_qs;
        // The 5 typed for the first box is dropped, not added: 120 stays, and 40 + 2 gives 42.
        QTest::newRow("the other box's button moves it, from that box's content")
            << QStringList{u"120"_qs, u"40"_qs}
            << Act([] { click(0), keys(u"5"_qs), click(1), keys(u"2\r"_qs); })
            << QStringList{u"120"_qs, u"40"_qs, u"42"_qs} << QStringList{u"120"_qs, u"42"_qs}
            << none << true << 1 << u"+"_qs << QString() << u"52"_qs << u"="_qs;
        // The focus still reads "=" from the opening, which shows that closing this way sent no
        // request.
        QTest::newRow("its own button again closes, the focus left alone")
            << b120 << Act([] { click(0), click(0); }) << QStringList{u"120"_qs} << b120 << none
            << false << 0 << u"+"_qs << QString() << QString() << u"="_qs;
        QTest::newRow("Esc drops what was typed")
            << b120 << Act([] { click(0), keys(u"35\x1b"_qs); }) << QStringList{u"120"_qs} << b120
            << none << false << 0 << u"+"_qs << QString() << u"35"_qs << u"txtScore0"_qs;
        // With 35 cleared, Enter has nothing to add and closes the machine.
        QTest::newRow("c with a number typed empties the entry")
            << b120 << Act([] { click(0), keys(u"35"_qs), press(10), keys(u"\r"_qs); })
            << QStringList{u"120"_qs} << b120 << none << false << 0 << u"+"_qs << QString()
            << u"35"_qs << u"txtScore0"_qs;
        QTest::newRow("c empties the total, and with none closes")
            << b120 << Act([] { click(0), press(10), press(10); })
            << QStringList{u"120"_qs, QString()} << e << none << false << 0 << u"+"_qs << QString()
            << QString() << u"txtScore0"_qs;
        // The discarded backspace does not erase the 3, so the entry is 35 and 120 becomes 155.
        QTest::newRow("keys other than digits and operators are discarded")
            << b120 << Act([] { click(0), keys(u"3a\b 5\r"_qs); })
            << QStringList{u"120"_qs, u"155"_qs} << QStringList{u"155"_qs, {}} << none << true << 0
            << u"+"_qs << QString() << u"35"_qs << u"="_qs;
        QTest::newRow("the focus entering the other box closes it there")
            << b120 << Act([] { click(0), keys(u"35"_qs), scorecalc::boxFocused(1); })
            << QStringList{u"120"_qs} << b120 << none << false << 0 << u"+"_qs << QString()
            << u"35"_qs << u"="_qs;
        // A total already carried out stays in the box: 120 + 3 leaves 123.
        QTest::newRow("the window's answer closes it")
            << b120 << Act([] { click(0), keys(u"3\r"_qs), play::winConfAnswered(1); })
            << QStringList{u"120"_qs, u"123"_qs} << QStringList{u"123"_qs, {}} << none << false << 0
            << u"+"_qs << QString() << u"3"_qs << u"="_qs;
        QTest::newRow("hiding the score boxes closes it") << b120 << Act([] {
            click(0);
            ctx().play.winConf.recordScores = false;
            play::recordScoresChanged();
        }) << QStringList{u"120"_qs} << b120 << none << false
                                                          << 0 << u"+"_qs << QString() << QString()
                                                          << u"txtMatch"_qs;
    }
    void sequences() {
        QFETCH(QStringList, boxes);
        QFETCH(Act, act);
        Machine m(boxes);
        m.c().mytour.RecordGames = -1;
        act();
        // QTEST compares the value with the current row's column of that name.
        QTEST(m.trail, "trail");
        QTEST(QStringList({m.window().scores(0), m.window().scores(1)}), "after");
        QTEST(m.t.messages.texts(), "messages");
        QTEST(m.calc().open, "open");
        QTEST(m.calc().calcBox, "served");
        QTEST(m.calc().sign(), "sign");
        QTEST(m.calc().txtinput, "entry");
        QTEST(reached, "reached");
        QTEST(m.focus, "focus");
        QVERIFY(m.t.errors.reports.isEmpty());
    }

    // Keys typed in a closed score box: only the machine's open it; while open the box leaves
    // them to the preview.
    void keysInAClosedBox() {
        Machine m({u"5"_qs, {}});
        for (int key : {int('1'), int('b'), 8, 9}) QVERIFY(!scorecalc::boxKey(0, key));
        QVERIFY(!m.calc().open);
        // A true result means the key was used to open the machine, with that operator pending.
        QVERIFY(scorecalc::boxKey(0, '*'));
        QVERIFY(m.calc().open);
        QCOMPARE(m.calc().sign(), u"x"_qs);
        // The machine is open now, so the box refuses the key and x stays pending.
        QVERIFY(!scorecalc::boxKey(0, '+'));
        QCOMPARE(m.calc().sign(), u"x"_qs);
        // Closed again, nothing is previewed.
        keys(u"\x1b"_qs);
        QVERIFY(!scorecalc::previewKey('+'));
        QVERIFY(!m.calc().open);
    }

    // A fault is reported under the procedure's name and the machine goes on.
    void faultsReported() {
        Machine m({u"5"_qs, {}});
        // Only boxes 0 and 1 exist; the call is reported, and the machine stays closed on box 0.
        scorecalc::PicCalcOn(2, u'+');
        QVERIFY(!m.calc().open);
        QCOMPARE(m.calc().calcBox, 0);
        click(0);
        // This key is reported as a fault but spoils nothing: the 4 that follows is still added to
        // 5, giving 9.
        press(11);
        keys(u"4\r"_qs);
        QCOMPARE(m.window().scores(0), u"9"_qs);
        QCOMPARE(m.t.errors.reports.size(), 2);
        QCOMPARE(m.t.errors.reports[0].tag, u"PicCalcOn"_qs);
        QCOMPARE(m.t.errors.reports[1].tag, u"Command1"_qs);
    }
};

QTEST_MAIN(TestScoreCalc)
#include "tst_scorecalc.moc"
