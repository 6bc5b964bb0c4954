#include "chart/ui/RackDrag.h"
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
    QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &move);
    if (welcomeOver) *welcomeOver = move.isAccepted();
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &drop);
    return drop.isAccepted();
}
} // namespace

class TestTablesPanel : public QObject {
    Q_OBJECT
private slots:
    // Which table a point of the panel lies on, by its picture or its number; and a rack of
    // ours dropped there is signalled with that table, while anything else is turned away.
    void tablesUnderPointsTakeDroppedRacks_data() {
        QTest::addColumn<Where>("where");
        QTest::addColumn<Data>("data");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("rack"); // 0: the drop is refused
        const Data rack97 = [] { return rackdrag::mimeData(97); };
        const auto centre = [](int t) {
            return Where([t](const TablesPanel& p) { return p.picTable(t).center(); });
        };
        QTest::newRow("first table") << centre(0) << rack97 << 1 << 97;
        QTest::newRow("last table") << centre(31) << rack97 << 32 << 97;
        QTest::newRow("on a number")
            << Where([](const TablesPanel& p) { return p.TabNum(9).center(); }) << rack97 << 10
            << 97;
        QTest::newRow("top-left pixel")
            << Where([](const TablesPanel& p) { return p.picTable(5).topLeft(); }) << rack97 << 6
            << 97;
        QTest::newRow("bottom-right pixel")
            << Where([](const TablesPanel& p) { return p.picTable(31).bottomRight(); }) << rack97
            << 32 << 97;
        // The rows overlap by a pixel: there the table below is in front.
        QTest::newRow("bottom row of 3, under 6")
            << Where([](const TablesPanel& p) { return p.picTable(2).bottomLeft(); }) << rack97 << 6
            << 97;
        QTest::newRow("bottom row of 30")
            << Where([](const TablesPanel& p) { return p.picTable(29).bottomLeft(); }) << rack97
            << 30 << 97;
        QTest::newRow("over a player's name")
            << Where([](const TablesPanel& p) { return p.lblP1(3)->geometry().center(); }) << rack97
            << 4 << 97;
        QTest::newRow("the minutes list")
            << Where([](const TablesPanel& p) { return p.cmbTimeA()->geometry().center(); })
            << rack97 << 0 << 0;
        QTest::newRow("below the grid")
            << Where([](const TablesPanel& p) { return QPoint(2, p.height() - 2); }) << rack97 << 0
            << 0;
        QTest::newRow("the last rack")
            << centre(2) << Data([] { return rackdrag::mimeData(251); }) << 3 << 251;
        QTest::newRow("someone else's text") << centre(2) << Data([] {
            auto* d = new QMimeData;
            d->setText(u"97"_qs);
            return d;
        }) << 3 << 0;
        QTest::newRow("not a rack") << centre(2) << Data([] {
            auto* d = new QMimeData;
            d->setData(rackdrag::MimeType, "98");
            return d;
        }) << 3 << 0;
    }
    void tablesUnderPointsTakeDroppedRacks() {
        QFETCH(Where, where);
        QFETCH(Data, data);
        QFETCH(int, table);
        QFETCH(int, rack);
        Panel p;
        const QPoint at = where(p.panel);
        QCOMPARE(p.panel.tableAt(at), table);

        QSignalSpy dropped(&p.panel, &TablesPanel::rackDropped);
        const std::unique_ptr<QMimeData> carried(data());
        bool welcome = false;
        QCOMPARE(dropAt(p.panel, carried.get(), at, &welcome), rack != 0);
        QCOMPARE(welcome, rack != 0);
        if (rack) {
            QCOMPARE(dropped.size(), 1);
            QCOMPARE(dropped.at(0), (QVariantList{rack, table}));
        } else {
            QVERIFY(dropped.isEmpty());
        }
        QVERIFY(p.tc.errors.reports.isEmpty());
    }
};

QTEST_MAIN(TestTablesPanel)
#include "tst_tablespanel.moc"
