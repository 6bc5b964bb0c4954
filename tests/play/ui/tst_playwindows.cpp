#include "../PlayFixture.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "chart/RackDrag.h"
#include "platform/ui/ListCombo.h"
#include "play/Corrections.h"
#include "play/Tables.h"
#include "play/ui/StatusBoardPanel.h"
#include "play/ui/TablesPanel.h"
#include "records/TourCommands.h"
#include "support/MissingPicture.h"

#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {
using S = PosState;

// A started field of 64 in the program's main window, its pictures the program's own unless
// given.
struct Play : Field {
    Forms* forms = nullptr;
    explicit Play(int elimination = 2, ResourcePictures* pictures = nullptr)
        : Field(64, elimination, false, [pictures] { return std::make_unique<Forms>(pictures); }) {
        forms = static_cast<Forms*>(windows.get());
        pool().show();
    }
    Pool& pool() { return forms->pool(); }
    TablesPanel& tables() { return *pool().tablesPanel(); }
    ChartPicture& picture() { return *pool().chartView()->PicMain(); }
    void clickTable(int t) {
        QTest::mouseClick(&tables(), Qt::LeftButton, {}, tables().picTable(t).center());
    }
    // A button pressed and let go on rack k, without moving.
    void pressRack(int k) {
        const QPoint at = pool().chartView()->imaRack(k).rect.center();
        QTest::mousePress(&picture(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&picture(), Qt::LeftButton, {}, at);
    }
    // Rack k's data dropped on table t's picture, as a drag ends there.
    void dropRack(int k, int t) { dropOnTable(rackdrag::mimeData(k), t); }
    // The starting player of position p dragged off the chart and let go over table t.
    void dropPlayer(int p, int t) { dropOnTable(playerdrag::mimeData(p), t); }
    void dropOnTable(QMimeData* carried, int t) {
        const std::unique_ptr<QMimeData> data(carried);
        const QPoint at = tables().picTable(t).center();
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tables(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tables(), &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tables(), &drop);
    }
};
using Step = std::function<void(Play&)>;
using Check = std::function<bool(Play&)>;
} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Check)

class TestPlayWindows : public QObject {
    Q_OBJECT
private slots:
    // A click on a table switches it; the labels over a table are not the table.
    void clickingTables() {
        Play p;
        p.clickTable(4);
        QVERIFY(p.c().play.tables.isOn(4));
        QCOMPARE(p.tables().tablePicture(4), 102);
        QCOMPARE(p.tables().numberColour(4), vbcolour::toQColor(0x00C0C000));
        p.clickTable(4);
        QVERIFY(!p.c().play.tables.isOn(4));
        QCOMPARE(p.tables().tablePicture(4), 101);
        // A press on one table let go on another is no click.
        QTest::mousePress(&p.tables(), Qt::LeftButton, {}, p.tables().picTable(5).center());
        QTest::mouseRelease(&p.tables(), Qt::LeftButton, {}, p.tables().picTable(6).center());
        QVERIFY(!p.c().play.tables.isOn(5) && !p.c().play.tables.isOn(6));
        QTest::mouseClick(&p.tables(), Qt::RightButton, {}, p.tables().picTable(5).center());
        QVERIFY(!p.c().play.tables.isOn(5));
    }

    // The rack pressed on the chart and dropped on a table: the match sits down there, its
    // clock runs, and the board and hot rack follow.
    void rackOntoATable() {
        Play p;
        p.clickTable(0);
        QCOMPARE(p.pool().statusBoard()->lblStatus(1)->text(), u"32 waiting table"_qs);
        QCOMPARE(p.pool().chartView()->rackPicture(1), 105);
        p.pressRack(1);
        QCOMPARE(p.c().play.DragRack, 1);
        p.dropRack(1, 0);
        QCOMPARE(p.tables().lblP1(0)->text(), u"P1"_qs);
        QCOMPARE(p.tables().lblP2(0)->text(), u"P54"_qs);
        QVERIFY(p.tables().lblP1(0)->isVisible() && p.tables().lblTimer(0)->isVisible());
        QCOMPARE(p.tables().lblTimer(0)->text(), u"00:00"_qs);
        QCOMPARE(p.tables().lblOF(0)->text(), u"2"_qs);
        QVERIFY(!p.pool().chartView()->imaRack(1).shown);
        QCOMPARE(p.pool().chartView()->rackPicture(3), 105);
        QCOMPARE(p.pool().statusBoard()->lblStatus(0)->text(), u"1 in progress"_qs);
        QCOMPARE(p.pool().statusBoard()->lblStatus(1)->text(), u"31 waiting table"_qs);
        // A busy table refuses the next rack, which stays out.
        p.pressRack(3);
        p.dropRack(3, 0);
        QCOMPARE(p.t.messages.texts(), QStringList{u"This table is already taken."_qs});
        QVERIFY(p.pool().chartView()->imaRack(3).shown);
        // A drop that is not the rack being dragged (from another program, say) is ignored.
        p.t.messages.clear();
        p.dropRack(5, 1);
        QVERIFY(p.t.messages.texts().isEmpty());
        QVERIFY(p.pool().chartView()->imaRack(5).shown);

        // Registering the result frees the table.
        p.win(1);
        QVERIFY(p.tables().lblTimer(0)->isHidden());
        QVERIFY(p.tables().lblP1(0)->text().isEmpty());
        QCOMPARE(p.pool().statusBoard()->lblStatus(2)->text(), u"1 terminated"_qs);
        QVERIFY(p.t.errors.reports.isEmpty());
    }

    // A starting player taken for a swap and let go over a table is refused there, whatever the
    // table's state; the chart, the tables and the racks stay as they were.
    void playerOntoATable() {
        Play p;
        p.clickTable(0);
        p.pressRack(1);
        p.dropRack(1, 0);
        const QPoint at = p.pool().chartView()->PlayRoot(3).rect.center();
        QTest::mousePress(&p.picture(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(&p.picture(), Qt::LeftButton, {}, at);
        QCOMPARE(p.c().play.SwapFromPos, 3);
        const QString name = p.at(3);
        p.t.messages.clear();
        p.dropPlayer(3, 0); // busy
        p.dropPlayer(3, 1); // off
        p.clickTable(2);
        p.dropPlayer(3, 2); // free
        const QString refused = u"Please drag the rack, not the player."_qs;
        QCOMPARE(p.t.messages.texts(), (QStringList{refused, refused, refused}));
        QCOMPARE(p.tables().lblP1(0)->text(), u"P1"_qs);
        QVERIFY(p.tables().lblP1(1)->text().isEmpty() && !p.c().play.tables.isOn(1));
        QVERIFY(p.tables().lblP1(2)->text().isEmpty() && p.tables().lblTimer(2)->isHidden());
        QCOMPARE(p.at(3), name);
        QVERIFY(p.pool().chartView()->imaRack(3).shown);
        QVERIFY(p.t.errors.reports.isEmpty());
    }

    // In a closed tournament a rack pressed starts no drag, a table clicked stays as it is and
    // the minutes list does not open: each says the tournament is closed.
    void closedTournament() {
        Play p;
        p.c().mytour.Closed = -1;
        QSignalSpy drags(&p.picture(), &ChartPicture::rackDragStarted);
        const QPoint at = p.pool().chartView()->imaRack(1).rect.center();
        QTest::mousePress(&p.picture(), Qt::LeftButton, {}, at);
        QTest::mouseMove(&p.picture(), at + QPoint(30, 30));
        QTest::mouseRelease(&p.picture(), Qt::LeftButton, {}, at + QPoint(30, 30));
        QVERIFY(drags.isEmpty());
        p.clickTable(2);
        QVERIFY(!p.c().play.tables.isOn(2));
        p.tables().cmbTimeA()->showPopup();
        QVERIFY(!p.tables().cmbTimeA()->view()->isVisible());
        const QString closed = QString::fromUtf16(ClosedText);
        QCOMPARE(p.t.messages.texts(), (QStringList{closed, closed, closed}));
    }

    // Tables switched by a tournament record replaced whole: a new one, a file opened.
    void tablesFollowTheTournamentOpened() {
        Play p;
        p.clickTable(3);
        p.t.fileDialog.answerNext(p.t.dir() + u"/Data/Friday.tor"_qs);
        QVERIFY(SaveAsTour());
        LoadTour(TourLoad::NewBlank);
        QCOMPARE(p.tables().tablePicture(3), 101);
        QCOMPARE(p.tables().numberColour(3), vbcolour::toQColor(0x00808080));
        p.t.fileDialog.answerNext(p.t.dir() + u"/Data/Friday.tor"_qs);
        mnuOpen_Click();
        QCOMPARE(p.tables().tablePicture(3), 102);
        QCOMPARE(p.tables().numberColour(3), vbcolour::toQColor(0x00C0C000));
        QCOMPARE(p.pool().statusBoard()->lblStatus(1)->text(), u"32 waiting table"_qs);
    }

    // The six lines of the board, in the chart's top right corner, follow every recount.
    void statusBoardOnTheChart() {
        Play p;
        StatusBoardPanel* board = p.pool().statusBoard();
        QWidget* picture1 = p.pool().Picture1();
        QCOMPARE(board->parentWidget(), picture1);
        QCOMPARE(picture1->parentWidget(), static_cast<QWidget*>(&p.picture()));
        QVERIFY(picture1->rect().contains(board->geometry()));
        QVERIFY(picture1->geometry().right() < p.picture().width());
        QVERIFY(picture1->x() > p.picture().width() / 2 &&
                picture1->y() < p.picture().height() / 4);
        QStringList lines;
        for (int i = 0; i <= 5; ++i) {
            QCOMPARE(board->lblStatus(i)->objectName(), QStringLiteral("lblStatus%1").arg(i));
            lines << board->lblStatus(i)->text();
        }
        QCOMPARE(lines, (QStringList{u"0 in progress"_qs, u"32 waiting table"_qs,
                                     u"0 terminated"_qs, u"95 not started"_qs,
                                     u"Total matchs: 127 +"_qs, u"0 awaiting rival"_qs}));
        p.win(1);
        QCOMPARE(board->lblStatus(5)->text(), u"2 awaiting rival"_qs);
        // Each figure tells what it is for.
        p.t.messages.clear();
        QTest::mouseClick(board->lblStatus(2), Qt::LeftButton);
        QCOMPARE(p.t.messages.texts(),
                 QStringList{u"All these figures are for information purpose only."_qs});
    }

    // A rack's picture that cannot be found fails only the step that shows the rack: it is
    // reported under the procedure's tag (and a recount's hot rack under its own), and the
    // procedure goes on with its next steps.
    void missingRackPictureFailsOnlyItsStep_data() {
        QTest::addColumn<int>("missing");
        QTest::addColumn<Step>("before");
        QTest::addColumn<Step>("act");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<Check>("done");
        // The losers of 1 and 3 meet on the losers' side, whose racks lack their picture.
        QTest::newRow("result: the losers' rack shown")
            << 103 << Step([](Play& p) { p.win(1); }) << Step([](Play& p) { p.win(3); })
            << QStringList{u"mnuWin"_qs} << Check([](Play& p) {
                   return p.state(3) == S::PosDone && p.state(4) == S::PosDone &&
                          p.at(66) == p.at(3) && p.whereIs(p.at(4)) > 128 &&
                          p.c().play.status.terminated == 2;
               });
        QTest::newRow("rack onto a table: the hot rack")
            << 105 << Step([](Play& p) { p.clickTable(0); }) << Step([](Play& p) {
                   p.pressRack(1);
                   p.dropRack(1, 0);
               })
            << QStringList{u"PicTableDG"_qs, u"UpdateStatus"_qs} << Check([](Play& p) {
                   return p.c().play.tables.player1(0) == p.at(1) &&
                          p.c().play.tables.clockShown(0) && p.c().play.status.inProgress == 1 &&
                          !p.chart().rackShown(1);
               });
        QTest::newRow("return to in progress: the losers' rack put away")
            << 103 << Step([](Play& p) {
                   p.win(1);
                   p.win(3);
               })
            << Step([](Play& p) {
                   p.c().play.popPosition = 3;
                   play::returnToReady();
               })
            << QStringList{u"mnuRTC"_qs} << Check([](Play& p) {
                   return p.state(3) == S::PosReady && p.state(4) == S::PosReady &&
                          p.at(66).isEmpty() && p.whereIs(p.at(4)) == 4 &&
                          p.c().play.status.terminated == 1;
               });
    }
    void missingRackPictureFailsOnlyItsStep() {
        QFETCH(int, missing);
        QFETCH(Step, before);
        QFETCH(Step, act);
        QFETCH(QStringList, tags);
        QFETCH(Check, done);
        MissingPicture pictures(missing);
        Play p(2, &pictures);
        before(p);
        p.t.errors.reports.clear();
        act(p);
        QStringList reported;
        for (const RecordingErrors::Report& r : p.t.errors.reports) {
            QCOMPARE(r.number, ResourcePictures::ResourceNotFound);
            reported << r.tag;
        }
        QCOMPARE(reported, tags);
        QVERIFY(done(p));
    }
};

QTEST_MAIN(TestPlayWindows)
#include "tst_playwindows.moc"
