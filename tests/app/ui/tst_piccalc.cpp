#include "app/ui/Piccalc.h"
#include "platform/Twips.h"
#include "support/ScriptedSound.h"
#include "support/TestContext.h"
#include "support/WindowInk.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {
// Hands every key of a watched control to the panel first and lets it go on, as the main
// window's key preview does.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(Piccalc& calc)
        : m_calc(calc) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) m_calc.keyPress(*static_cast<QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    Piccalc& m_calc;
};

// The chart picture with the panel on it and a search box beside, shown on screen.
struct Chart {
    Chart() {
        t.app().sound = &sound;
        picture.resize(twips::size(12000, 6000));
        search = new QLineEdit(&picture);
        search->setGeometry(10, 10, 80, 20);
        calc = new Piccalc(&picture);
        preview = std::make_unique<KeyPreview>(*calc);
        search->installEventFilter(preview.get());
        picture.show();
        search->setFocus();
    }
    QString shown() const {
        return calc->lblOutput()->text() + u"|"_qs + calc->lblSign()->text() + u"|"_qs +
               calc->lblinput()->text();
    }
    TestContext t;
    ScriptedSound sound;
    QWidget picture;
    QLineEdit* search = nullptr;
    Piccalc* calc = nullptr;
    std::unique_ptr<KeyPreview> preview;
};

using SetOpen = std::function<void(AppContext&, bool)>;
} // namespace

class TestPiccalc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        windowink::useTheProgramsFace();
    }

    void itStandsWhereItIsDrawn() {
        Chart c;
        QCOMPARE(c.calc->geometry(), twips::rect(10035, 3060, 1110, 1200));
        QCOMPARE(c.calc->lblOutput()->geometry(), twips::rect(165, 180, 750, 225));
        QCOMPARE(c.calc->lblinput()->geometry(), twips::rect(165, 465, 750, 225));
        QCOMPARE(c.calc->lblSign()->geometry(), twips::rect(180, 465, 135, 255));
        QCOMPARE(c.calc->cmdProcess()->geometry(), twips::rect(180, 765, 495, 195));
        QCOMPARE(c.calc->cmdCancel()->geometry(), twips::rect(690, 765, 210, 195));
        QCOMPARE(c.calc->cmdProcess()->text(), u"="_qs);
        QCOMPARE(c.calc->cmdCancel()->text(), u"C"_qs);
        QCOMPARE(c.calc->lblOutput()->palette().color(QPalette::Window),
                 vbcolour::toQColor(0x00948C65));
        QCOMPARE(c.calc->lblSign()->palette().color(QPalette::WindowText),
                 vbcolour::toQColor(0x00404040));
        QVERIFY(c.calc->lblSign()->font().bold());
        QCOMPARE(c.shown(), u"0.00 |+|"_qs);
    }

    // Keys typed into the search box reach the machine too, and the box keeps them.
    void typedKeysGoToTheMachineAndOnToTheFocus() {
        Chart c;
        QTRY_VERIFY(c.search->hasFocus());
        QTest::keyClicks(c.search, u"12.5+3*2"_qs);
        QTest::keyClick(c.search, Qt::Key_Return);
        QCOMPARE(c.shown(), u"31.00 |*|"_qs);
        QCOMPARE(c.search->text(), u"12.5+3*2"_qs);
        QTest::keyClicks(c.search, u"7"_qs);
        QTest::keyClick(c.search, Qt::Key_Escape);
        QCOMPARE(c.shown(), u"31.00 |*|"_qs);
        QTest::keyClick(c.search, Qt::Key_Escape);
        QCOMPARE(c.shown(), u"0.00 |+|"_qs);
    }

    // The buttons work it with the mouse and leave the focus where it was; "C" hands the focus
    // to the main window's guard.
    void theButtons() {
        Chart c;
        QSignalSpy guard(c.calc, &Piccalc::guardFocusRequested);
        QTRY_VERIFY(c.search->hasFocus());
        QTest::keyClicks(c.search, u"9/0"_qs);
        QTest::mouseClick(c.calc->cmdProcess(), Qt::LeftButton);
        QCOMPARE(c.calc->lblinput()->text(), u"Div by 0  "_qs);
        QCOMPARE(c.sound.beeps(), 1);
        QTest::keyClicks(c.search, u"3"_qs);
        QTest::mouseClick(c.calc->cmdProcess(), Qt::LeftButton);
        QCOMPARE(c.shown(), u"3.00 |/|"_qs);
        QVERIFY(c.search->hasFocus());
        QTest::mouseClick(c.calc->cmdCancel(), Qt::LeftButton);
        QCOMPARE(c.shown(), u"0.00 |+|"_qs);
        QCOMPARE(guard.count(), 1);
    }

    // The simulator's panel or the player info panel open: the keys go by the machine.
    void anOpenPanelLeavesItAlone_data() {
        QTest::addColumn<SetOpen>("setOpen");
        QTest::newRow("simulator") << SetOpen(
            [](AppContext& c, bool open) { c.play.sim.setOpen(open); });
        QTest::newRow("player info") << SetOpen(
            [](AppContext& c, bool open) {
                open ? c.players.info.show(1, {}) : c.players.info.hide();
            });
    }
    void anOpenPanelLeavesItAlone() {
        QFETCH(SetOpen, setOpen);
        Chart c;
        setOpen(c.t.app(), true);
        QTRY_VERIFY(c.search->hasFocus());
        QTest::keyClicks(c.search, u"55+"_qs);
        QTest::mouseClick(c.calc->cmdCancel(), Qt::LeftButton);
        QCOMPARE(c.shown(), u"0.00 |+|"_qs);
        QCOMPARE(c.search->text(), u"55+"_qs);
        setOpen(c.t.app(), false);
        QTest::keyClicks(c.search, u"55+"_qs);
        QCOMPARE(c.shown(), u"55.00 |+|"_qs);
    }

    void everyValueShowsWhole_data() {
        QTest::addColumn<QString>("keys"); // \r is Enter
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("entry");
        QTest::newRow("reset") << QString() << u"0.00 "_qs << QString();
        QTest::newRow("the limit") << u"9999999+0.99\r"_qs << u"9999999.99 "_qs << QString();
        QTest::newRow("over the limit") << u"9999999+1\r"_qs << u"Overided   "_qs << QString();
        QTest::newRow("division by zero") << u"5+/\r"_qs << u"5.00 "_qs << u"Div by 0  "_qs;
        QTest::newRow("negative") << u"5-20\r"_qs << u"-15.00 "_qs << QString();
        QTest::newRow("far below zero")
            << u"0-123456789012\r"_qs << u"-123456789012.00 "_qs << QString();
        QTest::newRow("the limit typed") << u"9999999.99"_qs << u"0.00 "_qs << u"9999999.99"_qs;
        QTest::newRow("a long entry")
            << u"+123456789012345"_qs << u"0.00 "_qs << u"123456789012345"_qs;
    }
    // Drawn at its real size, each display shows its whole value centred in its box, clear of
    // the frame, and the figures typed stay clear of the sign over the entry's left end; its
    // keys show their captions whole and nothing of it lies under another of its controls.
    void everyValueShowsWhole() {
        QFETCH(QString, keys);
        Chart c;
        for (const QChar k : keys) c.calc->Form_KeyPress(k.unicode());
        QTEST(c.calc->lblOutput()->text(), "total");
        QTEST(c.calc->lblinput()->text(), "entry");
        for (QLabel* box : {c.calc->lblOutput(), c.calc->lblinput()}) {
            if (box->text().isEmpty()) continue;
            const QRect ink = windowink::textInk(box);
            const QRect inside = windowink::textBox(box);
            QVERIFY2(inside.adjusted(1, 1, -1, -1).contains(ink),
                     qPrintable(box->objectName() + u" shows "_qs + box->text()));
            QVERIFY2(qAbs((ink.top() + ink.bottom()) - (inside.top() + inside.bottom())) <= 2,
                     qPrintable(box->objectName() + u" centres "_qs + box->text()));
        }
        QLabel* sign = c.calc->lblSign();
        QLabel* entry = c.calc->lblinput();
        const QRect signInk = windowink::textInk(sign).translated(sign->pos() - entry->pos());
        QVERIFY(windowink::textBox(entry).adjusted(1, 1, -1, -1).contains(signInk));
        if (!entry->text().isEmpty())
            QVERIFY(windowink::textInk(entry).left() > signInk.right() + 1);
        // And so does every other text and key of it, in the design faces.
        const QStringList misfits = windowink::misfits(c.calc);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    void keyCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("Return") << int(Qt::Key_Return) << u"\r"_qs << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << u"\r"_qs << 13;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << u"\x1b"_qs << 27;
        QTest::newRow("l") << int(Qt::Key_L) << u"l"_qs << 108;
        QTest::newRow("L") << int(Qt::Key_L) << u"L"_qs << 76;
        QTest::newRow("arrow") << int(Qt::Key_Left) << QString() << 0;
        QTest::newRow("beyond Latin-1") << int(Qt::Key_unknown) << u"€"_qs << 0;
    }
    void keyCodes() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCOMPARE(Piccalc::characterCode(e), code);
    }
};

QTEST_MAIN(TestPiccalc)
#include "tst_piccalc.moc"
