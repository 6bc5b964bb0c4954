/*
 * Checks which table of the panel a point belongs to and what happens when something is dropped
 * there. Each data row supplies a function for the point, a function for the dragged data, the
 * expected table and the rack or player that should be signalled. The test asks the panel for the
 * table first, then sends it the drag events by hand and compares both signals with the row.
 * Tables are numbered from 1 in the results and from 0 in the panel's accessors, and 0 as a result
 * means no table.
 */
#include "chart/RackDrag.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/ResourcePictures.h"
#include "play/ui/TablesPanel.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {
// The panel keeps company with the pictures it is given by reference, so they must be declared
// before it: members are built in this order and destroyed in reverse. The context comes first
// because the other two are built and used inside it.
struct Panel {
    Panel() { panel.show(); }
    TestContext tc;
    ResourcePictures pictures;
    TablesPanel panel{pictures};
};

using Where = std::function<QPoint(const TablesPanel&)>;
using Data = std::function<QMimeData*()>;

// Sends a drag over `at` and, when that was welcome, the drop; true when the drop was taken.
bool dropAt(TablesPanel& panel, const QMimeData* data, QPoint at, bool* welcomeOver = nullptr) {
    const QPointF pos(at);
    // The enter event has to come first: Qt passes later moves and the drop on to the widget that
    // accepted the enter. An event nobody accepts stays unaccepted, which is how a refusal is
    // seen.
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    // Optional, for callers that want the answer to the move as well as the answer to the drop.
    if (welcomeOver) *welcomeOver = move.isAccepted();
    // Sent whatever the move answered, so the returned value rests on the drop event itself.
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &drop);
    return drop.isAccepted();
}
} // namespace

class TestTablesPanel : public QObject {
    Q_OBJECT
private slots:
    // Which table a point of the panel lies on, by its picture or its number; and a rack of
    // ours (or a starting player dragged off the chart) dropped there is signalled with that
    // table, while anything else is turned away.
    void tablesUnderPointsTakeDroppedRacks_data() {
        // Points and data are stored as functions because no panel exists yet when the rows are
        // made, and because each run needs mime data of its own to delete.
        QTest::addColumn<Where>("where");
        QTest::addColumn<Data>("data");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("rack");   // 0: no rack dropped
        QTest::addColumn<int>("player"); // 0: no player dropped
        const Data rack97 = [] { return rackdrag::mimeData(97); };
        // Takes the index from 0, so centre(0) is expected to give table 1 and centre(31) table
        // 32.
        const auto centre = [](int t) {
            return Where([t](const TablesPanel& p) { return p.picTable(t).center(); });
        };
        QTest::newRow("first table") << centre(0) << rack97 << 1 << 97 << 0;
        QTest::newRow("last table") << centre(31) << rack97 << 32 << 97 << 0;
        QTest::newRow("on a number")
            << Where([](const TablesPanel& p) { return p.TabNum(9).center(); }) << rack97 << 10
            << 97 << 0;
        // A picture's edge pixels belong to its table. QRect's bottomRight() is the last pixel
        // inside the rectangle, not the first one outside it.
        QTest::newRow("top-left pixel")
            << Where([](const TablesPanel& p) { return p.picTable(5).topLeft(); }) << rack97 << 6
            << 97 << 0;
        QTest::newRow("bottom-right pixel")
            << Where([](const TablesPanel& p) { return p.picTable(31).bottomRight(); }) << rack97
            << 32 << 97 << 0;
        // The rows overlap by a pixel: there the table below is in front.
        QTest::newRow("bottom row of 3, under 6")
            << Where([](const TablesPanel& p) { return p.picTable(2).bottomLeft(); }) << rack97 << 6
            << 97 << 0;
        // Table 6 lies under table 3, so a row holds three; 30 + 3 is more than 32, so nothing
        // lies in front of table 30 and its bottom row stays its own.
        QTest::newRow("bottom row of 30")
            << Where([](const TablesPanel& p) { return p.picTable(29).bottomLeft(); }) << rack97
            << 30 << 97 << 0;
        // The name label covers part of the table, and a point on it still counts as that table.
        QTest::newRow("over a player's name")
            << Where([](const TablesPanel& p) { return p.lblP1(3)->geometry().center(); }) << rack97
            << 4 << 97 << 0;
        // Inside the panel but on no table: the table is 0, and a rack that would be good
        // elsewhere is refused.
        QTest::newRow("the minutes list")
            << Where([](const TablesPanel& p) { return p.cmbTimeA()->geometry().center(); })
            << rack97 << 0 << 0 << 0;
        QTest::newRow("below the grid")
            << Where([](const TablesPanel& p) { return QPoint(2, p.height() - 2); }) << rack97 << 0
            << 0 << 0;
        QTest::newRow("the last rack")
            << centre(2) << Data([] { return rackdrag::mimeData(251); }) << 3 << 251 << 0;
        // The right digits in the wrong format. The table is still 3, since tableAt looks at the
        // point alone, but nothing may be signalled.
        QTest::newRow("someone else's text") << centre(2) << Data([] {
            auto* d = new QMimeData;
            d->setText(u"97"_qs);
            return d;
        }) << 3 << 0 << 0;
        // The right format this time, with a number that is not accepted as a rack.
        QTest::newRow("not a rack") << centre(2) << Data([] {
            auto* d = new QMimeData;
            d->setData(rackdrag::MimeType, "98");
            return d;
        }) << 3 << 0 << 0;
        const Data player7 = [] { return playerdrag::mimeData(7); };
        QTest::newRow("a starting player") << centre(4) << player7 << 5 << 0 << 7;
        QTest::newRow("a player on a number")
            << Where([](const TablesPanel& p) { return p.TabNum(31).center(); }) << player7 << 32
            << 0 << 7;
        QTest::newRow("a player below the grid")
            << Where([](const TablesPanel& p) { return QPoint(2, p.height() - 2); }) << player7 << 0
            << 0 << 0;
        // The same check for players: a known format does not let every number through.
        QTest::newRow("not a starting position") << centre(4) << Data([] {
            auto* d = new QMimeData;
            d->setData(playerdrag::MimeType, "65");
            return d;
        }) << 5 << 0 << 0;
    }
    void tablesUnderPointsTakeDroppedRacks() {
        QFETCH(Where, where);
        QFETCH(Data, data);
        QFETCH(int, table);
        QFETCH(int, rack);
        QFETCH(int, player);
        Panel p;
        const QPoint at = where(p.panel);
        QCOMPARE(p.panel.tableAt(at), table);

        QSignalSpy racks(&p.panel, &TablesPanel::rackDropped);
        QSignalSpy players(&p.panel, &TablesPanel::playerDropped);
        // The row's function hands over a new object and the drag events do not take ownership, so
        // it is held here until the test ends.
        const std::unique_ptr<QMimeData> carried(data());
        bool welcome = false;
        // A row expects a drop to be taken exactly when it names a rack or a player.
        const bool taken = rack != 0 || player != 0;
        QCOMPARE(dropAt(p.panel, carried.get(), at, &welcome), taken);
        QCOMPARE(welcome, taken);
        using Signals = QList<QVariantList>;
        // Exactly one signal with number and table, or none; as both spies are compared, a rack
        // must not also arrive as a player. The outer parentheses keep the commas inside the
        // braces from splitting the macro's arguments.
        QCOMPARE(Signals(racks), (rack ? Signals{{rack, table}} : Signals{}));
        QCOMPARE(Signals(players), (player ? Signals{{player, table}} : Signals{}));
        QVERIFY(p.tc.errors.reports.isEmpty());
    }
};

QTEST_MAIN(TestTablesPanel)
#include "tst_tablespanel.moc"
