#include "app/InfoTexts.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolMenus.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/OptionGroup.h"
#include "play/PlayFixture.h"
#include "players/PlayerBook.h"
#include "players/PlayerInfo.h"
#include "players/PlayersModel.h"
#include "players/ui/PlayerInfoPanel.h"
#include "records/PlayerFile.h"
#include "support/WindowInk.h"
#include "support/TabWay.h"
#include "../PlayerFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// A field of 8 in play on the main window, registered from a database of the same players
// P1..P8 ("Player One"...); P3 has played before and has changed his alias once. The setup
// window's list shows the players, the card shows `cardPlayer`.
struct InfoPlay : Field {
    Forms* forms = nullptr;
    QString path;
    PlayersModel& m = t.app().players;

    explicit InfoPlay(int cardPlayer = 3)
        : Field(8, 2, false, [] { return std::make_unique<Forms>(); }) {
        forms = static_cast<Forms*>(windows.get());
        AppContext& a = c();
        path = a.dataPath + QStringLiteral("Player.plr");
        QList<PlayerRecord> records;
        for (int k = 1; k <= 8; ++k) {
            PlayerRecord r = players::player(player(k), u"Player %1"_qs.arg(k), k != 2);
            r.City = u"Reno"_qs;
            r.Email = u"p%1@example.com"_qs.arg(k);
            records << r;
        }
        records[2].AliasChanged = -1;
        records[2].History(1).Used = -1;
        records[2].History(1).Place = u"1st"_qs;
        records[2].History(1).Prize = 120;
        records[2].History(1).Tour = u"Spring"_qs;
        records[2].Spare2(4) = 77;
        players::openWith(m.playerFile, path, players::fileOf(records, 8, u"ABC00001"_qs));
        for (int k = 1; k <= 8; ++k) {
            a.mytour.Alias(k) = player(k);
            a.mytour.PlayerId(k) = qint16(k);
            a.mytour.Sex(k) = k == 2 ? 2 : 1;
            m.addRegistration(RegisteredPlayer::of(a.mytour, k));
        }
        a.records.dbLinked = true;
        LoadBook();
        players::showListedPlayer(m.list1.rowOfPlayer(cardPlayer));
        // The pop-up's item is chosen as soon as the menu shows.
        PoolMenus* menus = pool().menus();
        QObject::connect(forms, &Forms::opened, forms, [menus](const QString& name) {
            if (name != u"mnuPopPlayer") return;
            QTimer::singleShot(0, menus->mnuPopPlayer(), [menus] {
                menus->mnuPopPlayer()->hide();
                menus->action(MenuItem::mnuInfo)->trigger();
            });
        });
        pool().show();
        pool().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pool()));
        t.messages.clear();
    }
    Pool& pool() { return forms->pool(); }
    PlayerInfoPanel& panel() { return *pool().picInfo(); }
    QLineEdit* box(int b) { return panel().txtBank(b); }
    // "View ...'s info..." chosen on the pop-up of a position showing `alias`.
    void viewInfo(const QString& alias) {
        ChartPicture& picture = *pool().chartView()->PicMain();
        const QPoint at = picture.position(whereIs(alias)).rect.center();
        QTest::mousePress(&picture, Qt::RightButton, {}, at);
        QTest::mouseRelease(&picture, Qt::RightButton, {}, at);
        // The offscreen platform leaves the closed menu the active window.
        pool().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &pool());
    }
    void type(int b, const QString& text) {
        QLineEdit* e = box(b);
        e->setFocus();
        QCoreApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    PlayerRecord stored(int id) { return players::recordOf(readAll(path), id); }
};

} // namespace

class TestPlayerInfoPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windowink::useTheProgramsFace(); }

    // Opened from the chart: the player's record in the card's boxes, the alias and the sex
    // shown but closed to edits, the focus in the full name.
    void opensOnThePlayersRecord() {
        InfoPlay p;
        QVERIFY(p.panel().isHidden());
        p.viewInfo(u"P2"_qs);
        QTRY_VERIFY(p.panel().isVisible());
        QCOMPARE(p.c().app.frame.caption(MenuItem::mnuInfo), u"View P2's info..."_qs);
        QCOMPARE(p.panel().lblRecord()->text(), u"2"_qs);
        QCOMPARE(p.box(0)->text(), u"P2"_qs);
        QCOMPARE(p.box(1)->text(), u"Player 2"_qs);
        QCOMPARE(p.box(3)->text(), u"Reno"_qs);
        QCOMPARE(p.box(9)->text(), u"p2@example.com"_qs);
        QCOMPARE(p.panel().optSex()->selected(), 1);
        QVERIFY(!p.box(0)->isEnabled());
        QVERIFY(!p.panel().optSex()->option(0)->isEnabled());
        QVERIFY(!p.panel().optSex()->option(1)->isEnabled());
        QTRY_VERIFY(p.box(1)->hasFocus());
        // Every box takes more than most fields keep; the save cuts each to its field.
        for (int b = 1; b <= 10; ++b) QCOMPARE(p.box(b)->maxLength(), 30);
        QCOMPARE(p.box(11)->maxLength(), 150);

        // The keyboard goes row by row: the handicap beside the zip comes after it.
        p.box(5)->setFocus();
        QTest::keyClick(p.box(5), Qt::Key_Tab);
        QTRY_VERIFY(p.box(10)->hasFocus());
        QTest::keyClick(p.box(10), Qt::Key_Tab);
        QTRY_VERIFY(p.box(6)->hasFocus());

        // Opened again on another player: every box reloaded.
        p.viewInfo(u"P5"_qs);
        QTRY_COMPARE(p.panel().lblRecord()->text(), u"5"_qs);
        QCOMPARE(p.box(1)->text(), u"Player 5"_qs);
        QCOMPARE(p.panel().optSex()->selected(), 0);

        QTest::mouseClick(p.panel().imaHelp(), Qt::LeftButton);
        QCOMPARE(p.t.messages.texts(), QStringList{info::helpIcon(0)});

        // Its texts show whole in the program's face, nothing covers another.
        const QStringList misfits =
            windowink::misfits(&p.panel()) + tabway::outOfOrder(&p.panel());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        QVERIFY(p.t.errors.reports.isEmpty());
    }

    // A correction saved: the record holds it and keeps everything the panel does not edit,
    // the setup window's list line is rewritten in place, and the card follows only when it
    // shows this player.
    void savesTheCorrection_data() {
        QTest::addColumn<int>("cardPlayer");
        QTest::newRow("the card shows him") << 3;
        QTest::newRow("the card shows another") << 6;
    }
    void savesTheCorrection() {
        QFETCH(int, cardPlayer);
        InfoPlay p(cardPlayer);
        const PlayerRecord before = p.stored(3);
        const int row = p.m.list1.rowOfPlayer(3);
        const QString otherLine = p.m.list1.line(p.m.list1.rowOfPlayer(6)).text;
        p.viewInfo(u"P3"_qs);
        QTRY_VERIFY(p.panel().isVisible());
        p.type(1, u"bob smith"_qs);
        p.type(5, u"k1a 0b1"_qs);
        p.type(7, u"12"_qs);
        p.type(11, u"Moved in May"_qs);
        QTest::mouseClick(p.panel().chkEmail(), Qt::LeftButton);
        QTest::mouseClick(p.panel().cmdSaveInfo(), Qt::LeftButton);

        QTRY_VERIFY(p.panel().isHidden());
        QVERIFY(p.panel().lblRecord()->text().isEmpty());
        QVERIFY(p.t.messages.texts().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        // Every text of the card is stored blank-padded; the rest of the record as it was.
        PlayerRecord expected = before;
        expected.Street = before.Street.text();
        expected.Email = before.Email.text();
        expected.City = before.City.text();
        expected.State = before.State.text();
        expected.PhoneDay = before.PhoneDay.text();
        expected.PhoneEvg = before.PhoneEvg.text();
        expected.Handicap = before.Handicap.text();
        expected.FullName = u"bob smith"_qs; // as typed: the panel changes nothing on leaving
        expected.Zip = u"k1a 0b1"_qs;
        expected.Ext = u"12"_qs;
        expected.Note = u"Moved in May"_qs;
        expected.EmailTours = -1;
        QCOMPARE(record::toBytes(p.stored(3)), record::toBytes(expected));
        // What the setup window's open file reads next is the record written.
        PlayerRecord read;
        QVERIFY(playerfile::read(p.m.playerFile, 3, read));
        QCOMPARE(read.FullName.text(), u"bob smith"_qs);

        QCOMPARE(p.m.list1.line(row).text, u"P3       0003 bob smith"_qs);
        QCOMPARE(p.m.list1.line(p.m.list1.rowOfPlayer(6)).text, otherLine);
        if (cardPlayer == 3) {
            QCOMPARE(p.m.cardValues().boxes(cardbox::FullName), u"bob smith"_qs);
            QCOMPARE(p.c().myplayer.Note.text(), u"Moved in May"_qs);
        } else {
            QCOMPARE(p.m.cardValues().boxes(cardbox::FullName), u"Player 6"_qs);
        }
        QVERIFY(!p.m.card().saveEnabled);
        QVERIFY(p.t.errors.reports.isEmpty());
    }

    // The panel filters no key and checks nothing: what is typed is saved, trimmed and cut to
    // its field, with no message.
    void savesWhatIsTyped_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::function<QString(const PlayerRecord&)>>("field");
        QTest::addColumn<QString>("stored");
        using Field = std::function<QString(const PlayerRecord&)>;
        const Field name = [](const PlayerRecord& r) { return r.FullName.text(); };
        QTest::newRow("a digit and a quote in the name")
            << 1 << u"Bo2b o'neil"_qs << name << u"Bo2b o'neil"_qs;
        QTest::newRow("a letter in a phone")
            << 6 << u"555x-1"_qs << Field([](const PlayerRecord& r) { return r.PhoneDay.text(); })
            << u"555x-1"_qs;
        QTest::newRow("a name of 30, its first 25 kept")
            << 1 << u"abcdefghijklmnopqrstuvwxyz0123456789"_qs << name
            << u"abcdefghijklmnopqrstuvwxy"_qs;
        QTest::newRow("a bad e-mail")
            << 9 << u"bob@.com"_qs << Field([](const PlayerRecord& r) { return r.Email.text(); })
            << u"bob@.com"_qs;
        QTest::newRow("a note of 150, its first 65 kept")
            << 11 << QString(160, u'n') << Field([](const PlayerRecord& r) { return r.Note.text(); })
            << QString(65, u'n');
    }
    void savesWhatIsTyped() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(std::function<QString(const PlayerRecord&)>, field);
        QFETCH(QString, stored);
        InfoPlay p;
        p.viewInfo(u"P4"_qs);
        QTRY_VERIFY(p.panel().isVisible());
        p.type(box, typed);
        QCOMPARE(p.box(box)->text(), typed.left(p.box(box)->maxLength()));
        p.panel().cmdSaveInfo()->click();
        QVERIFY(p.t.messages.texts().isEmpty());
        QVERIFY(p.panel().isHidden());
        const PlayerRecord r = p.stored(4);
        QCOMPARE(field(r), stored);
        QCOMPARE(r.Alias.text(), u"P4"_qs);
        QVERIFY(p.t.errors.reports.isEmpty());
    }

    // No panel for a chart alias that no registration carries, nor for a record that holds no
    // player; a panel open for someone else closes.
    void noPanelWithoutThePlayer_data() {
        QTest::addColumn<bool>("inactiveRecord");
        QTest::newRow("alias not registered") << false;
        QTest::newRow("record holds no player") << true;
    }
    void noPanelWithoutThePlayer() {
        QFETCH(bool, inactiveRecord);
        InfoPlay p;
        AppContext& c = p.c();
        if (inactiveRecord) {
            PlayerRecord r = p.stored(7);
            r.Active = 0;
            QVERIFY(playerfile::write(p.m.playerFile, 7, r));
        } else {
            c.mytour.Alias(7) = u"Renamed"_qs;
            p.m.readRegistration(c.mytour, 7);
        }
        p.viewInfo(u"P1"_qs);
        QTRY_VERIFY(p.panel().isVisible());
        const QByteArray before = readAll(p.path);
        p.viewInfo(u"P7"_qs);
        QTRY_VERIFY(!p.t.messages.texts().isEmpty());
        QCOMPARE(p.t.messages.texts(), QStringList{picinfo::notFoundText()});
        QVERIFY(p.panel().isHidden());
        QVERIFY(p.panel().lblRecord()->text().isEmpty());
        QVERIFY(!c.players.info.visible());
        QCOMPARE(readAll(p.path), before);
    }

    // "Close" drops the edits; a record that cannot be written tells so and closes the panel.
    // The record stays as it was on disk either way.
    void closingAndAFailedWriteKeepTheRecord() {
        InfoPlay p;
        const QByteArray before = readAll(p.path);
        p.viewInfo(u"P5"_qs);
        QTRY_VERIFY(p.panel().isVisible());
        p.type(2, u"1 Main St"_qs);
        QTest::mouseClick(p.panel().cmdCloseInfo(), Qt::LeftButton);
        QVERIFY(p.panel().isHidden());
        QCOMPARE(readAll(p.path), before);
        p.viewInfo(u"P5"_qs);
        QTRY_VERIFY(p.panel().isVisible());
        QVERIFY(p.box(2)->text().isEmpty());

        p.type(2, u"1 Main St"_qs);
        {
            // No write reaches record 5 or beyond, as on a failing disk.
            players::FileSizeLimit full(4 * PlayerRecLen);
            p.panel().cmdSaveInfo()->click();
        }
        QCOMPARE(p.t.messages.texts(),
                 QStringList{u"Not able to save player info, please verify that the file "_qs +
                             p.path + u" is not read-only and retry."_qs});
        QVERIFY(p.panel().isHidden());
        QVERIFY(p.panel().lblRecord()->text().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(readAll(p.path), before);
        QCOMPARE(p.m.list1.line(p.m.list1.rowOfPlayer(5)).text, u"P5       0005 Player 5"_qs);
        QVERIFY(p.t.errors.reports.isEmpty());
    }
};

QTEST_MAIN(TestPlayerInfoPanel)
#include "tst_playerinfopanel.moc"
