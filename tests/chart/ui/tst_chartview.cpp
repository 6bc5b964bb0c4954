/*
 * Builds the program's windows against a fresh test context and checks the tournament chart,
 * simulator panel and tables panel by geometry, pixels, list entries and model state. Tests change
 * the models, or a list or scroll bar that drives them, then read the result back from the
 * widgets. The context is made before the windows, so it outlives them and can be preset before
 * they load. The chart keeps its background, lines and numbers in one image, while labels and
 * racks are painted over it, which is why several tests compare a grab with that image.
 */
#include "app/ui/Forms.h"
#include "play/Status.h"
#include "app/ui/Pool.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartTables.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/ResourcePictures.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/TablesPanel.h"
#include "support/MissingPicture.h"
#include "support/TestContext.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <functional>

using namespace chartgeo;

namespace {
// Counts the paint events of every widget, and gathers the chart picture's painted region.
class PaintCounter : public QObject {
public:
    // Keyed by receiver, so one widget's paints can be compared with the total over all widgets.
    QHash<QObject*, int> counts;
    int total = 0;
    // Union of the chart picture's paint regions since the last reset; two updates of one label
    // still add up to that label's rectangle.
    QRegion region;
    void reset() {
        counts.clear();
        total = 0;
        region = QRegion();
    }
    // Meant to be installed on the application object, where it sees the events of every widget.
    // The type check comes first because the cast to QPaintEvent holds for paint events alone.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            ++counts[o];
            ++total;
            if (qobject_cast<ChartPicture*>(o)) region += static_cast<QPaintEvent*>(e)->region();
        }
        // False passes the event on; true would swallow it and the widget would not be painted.
        return false;
    }
};

QColor vb(quint32 c) {
    return vbcolour::toQColor(c);
}
// Takes a place and size in twips and gives pixels, 15 twips to the pixel: a label of 765 by 135
// becomes 51 by 9.
QRect px(const QPoint& at, int w, int h) {
    return twips::rect(at.x(), at.y(), w, h);
}
// Goes through a pixmap and back, as the pictures under test do, because comparing two images also
// compares their formats.
QImage resourceImage(int id) {
    return QPixmap(ResourcePictures::picturePath(id)).toImage();
}
QStringList entries(const QComboBox* c) {
    QStringList s;
    for (int i = 0; i < c->count(); ++i) s << c->itemText(i);
    return s;
}
} // namespace

class TestChartView : public QObject {
    Q_OBJECT
private slots:
    void builtChartIsBlankAndInPlace() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        ChartView* v = pool.chartView();
        QCOMPARE(v->geometry(), twips::rect(0, 300, 11400, 10695));
        QCOMPARE(v->PicMain()->geometry(), QRect(0, 0, 760, 713));
        // Cell 0 can be asked for but is not made; the labels are numbered 1 to 255, and 256
        // throws, as checked below.
        QVERIFY(!v->PlayRoot(0).made);
        for (int p = 1; p <= 255; ++p) {
            const ChartPicture::Cell& l = v->PlayRoot(p);
            QVERIFY(l.made);
            QVERIFY(l.shown);
            QVERIFY(l.text.isEmpty());
            QCOMPARE(l.back, vb(0x00808080));
            QCOMPARE(l.rect, px(positionPlace(p), 765, 135));
        }
        QCOMPARE(v->PlayRoot(1).rect, QRect(430, 11, 51, 9));
        QCOMPARE(v->PlayRoot(2).rect, QRect(430, 20, 51, 9)); // touches 1
        QCOMPARE(v->PlayRoot(253).rect, QRect(654, 650, 51, 9));
        // A rack belongs to a pair of positions and is numbered by the odd one, so the numbers run
        // 1, 3, 5 up to 251 and an even number throws.
        for (int k = 1; k <= 251; k += 2) {
            const ChartPicture::Cell& r = v->imaRack(k);
            QVERIFY(r.made);
            QVERIFY(!r.shown);
            QCOMPARE(r.rect, px(rackPlace(k), 270, 210));
            // Racks below 129 are on the winners' side with picture 104, the rest on the losers'
            // side with picture 103.
            QCOMPARE(r.image.toImage(), resourceImage(k < 129 ? 104 : 103));
        }
        QCOMPARE(v->imaRack(127).rect.topLeft(), QPoint(689, 481));
        for (int k : {0, 2, 253}) QVERIFY_THROWS_EXCEPTION(RunError, v->imaRack(k));
        QVERIFY_THROWS_EXCEPTION(RunError, v->PlayRoot(256));
        QVERIFY(pool.Image4()->isHidden()); // a hall never published
        // Both flags must be down once the windows are built; the missing picture test asks the
        // same after a load with errors.
        QVERIFY(!tc.app().app.FormLoading);
        QVERIFY(!tc.app().noClickSound);
        QVERIFY(tc.app().app.soundOff);
        QCOMPARE(tc.errors.reports.size(), 0);
    }

    void linesAndNumbersAreOnThePicture() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        const QImage img = pool.chartView()->PicMain()->image().toImage();
        // The connector of 65/66 between the two labels.
        QCOMPARE(img.pixelColor(twips::point(7785, 450)), vb(LineColour));
        // The route along the foot of the chart.
        QCOMPARE(img.pixelColor(twips::point(5000, 9805)), vb(LineColour));
        // Each drop number leaves its colour where its text starts (smoothed edges aside), and
        // every losers' number its tick.
        auto near = [](const QColor& a, const QColor& b) {
            // Adds up the differences of the three channels: 10 off in each gives 30 and passes,
            // 20 off in each gives 60 and fails.
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <
                   48;
        };
        // Searches the 20 by 9 pixels from where the text starts and stops at the first match.
        // QRect's bottom and right are the last pixels inside it, so the loops include them.
        for (const DropNumber& n : dropNumbers()) {
            bool inked = false;
            const QRect area = px(n.text, 300, 135);
            for (int y = area.top(); y <= area.bottom() && !inked; ++y)
                for (int x = area.left(); x <= area.right() && !inked; ++x)
                    inked = near(img.pixelColor(x, y), vb(n.colour));
            QVERIFY2(inked, qPrintable(QString::number(n.position)));
            // Sampled 45 twips, or 3 pixels, right of the tick's start, to be on the line and
            // clear of its end.
            if (n.hasMark)
                QCOMPARE(img.pixelColor(twips::point(n.markFrom.x() + 45, n.markFrom.y())),
                         vb(MarkColour));
        }
    }

    // The background goes into the image first; lines drawn later land over it.
    void drawingLandsOverTheBackground() {
        TestContext tc;
        ChartPicture picture;
        QPixmap back(twips::size(PictureWidth, PictureHeight));
        back.fill(Qt::darkBlue);
        picture.setBackground(back);
        // Coordinates are twips: this line runs along pixel row 10 from x 0 to 100, and the next
        // down column 120 from y 0 to 100.
        picture.drawConnector({0, 150, 1500, 150});
        picture.drawConnector({1800, 0, 1800, 1500});
        const QImage img = picture.image().toImage();
        QCOMPARE(img.pixelColor(5, 10), vb(LineColour));
        QCOMPARE(img.pixelColor(120, 50), vb(LineColour));
        // Row 30 at x 5 is on neither line, so the background must still be there.
        QCOMPARE(img.pixelColor(5, 30), QColor(Qt::darkBlue));
    }

    void simulatorListsAndTablesStartIdle() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        SimulatorPanel* sim = pool.PicSim();
        // isHidden reads the widget's own flag, so it means something even though the main window
        // is not shown in this test; isVisible would be false for everything.
        QVERIFY(sim->isHidden());
        QVERIFY(!tc.app().simulation());

        // Entry i stands for i + 2 players, so 2 to 64 players make 63 entries and the last index
        // is 62.
        QCOMPARE(sim->cmbSim()->count(), 63);
        QCOMPARE(sim->cmbSim()->itemText(0), QStringLiteral("2  players"));
        QCOMPARE(sim->cmbSim()->itemText(62), QStringLiteral("64  players"));
        QCOMPARE(sim->cmbSim()->currentText(), QStringLiteral("16  players"));

        const QStringList minutes = entries(sim->cmbTimeB());
        // Entry i stands for 5 * (i + 1) minutes: index 2 is 15 minutes, which must agree with the
        // record's GameMinutes, and index 23 is 120.
        QCOMPARE(minutes.size(), 24);
        QCOMPARE(minutes.first(), QStringLiteral("05 minutes per game"));
        QCOMPARE(minutes.last(), QStringLiteral("120 minutes per game"));
        QCOMPARE(sim->cmbTimeB()->currentIndex(), 2);
        QCOMPARE(tc.app().mytour.GameMinutes, qint16(15));

        const QStringList tables = entries(sim->cmbTable());
        // The index is the number of open tables itself, 0 to 32, hence 33 entries; the word turns
        // plural from 2 on.
        QCOMPARE(tables.size(), 33);
        QCOMPARE(tables.mid(0, 3),
                 (QStringList{QStringLiteral("0 table open"), QStringLiteral("1 table open"),
                              QStringLiteral("2 tables open")}));
        QCOMPARE(tables.last(), QStringLiteral("32 tables open"));
        QCOMPARE(sim->cmbTable()->currentIndex(), 0);
        for (int i = 0; i <= 2; ++i) QVERIFY(!sim->cmdFake(i)->isEnabled());
        QVERIFY(!sim->cmdSTP()->isEnabled());
        QCOMPARE(sim->cmdFake(0)->text(), QStringLiteral("Auto"));
        QCOMPARE(sim->cmdFake(1)->text(), QStringLiteral("Result"));
        QCOMPARE(sim->cmdFake(2)->text(), QStringLiteral("Step"));

        // The setup window's load filled the tables panel's list.
        TablesPanel* tp = pool.tablesPanel();
        const QStringList timeA = entries(tp->cmbTimeA());
        QCOMPARE(timeA.size(), 24);
        QCOMPARE(timeA.first(), QStringLiteral("05 min."));
        QCOMPARE(timeA.last(), QStringLiteral("120 min."));
        QCOMPARE(tp->cmbTimeA()->currentIndex(), 2);

        // 760 is the chart's width in pixels, 11400 twips divided by 15.
        QCOMPARE(pool.Cap()->pos(), QPoint(760, 0));
        QCOMPARE(tp->pos(), QPoint(0, 71));
        for (int t = 0; t < 32; ++t) {
            QVERIFY(!tc.app().play.tables.isOn(t));
            QCOMPARE(tc.app().mytour.TableOpen(t), qint16(0));
            QCOMPARE(tp->picTable(t), px(tablePlace(t), 1050, 705));
            QCOMPARE(tp->tableImage(t).toImage(), resourceImage(101));
            QCOMPARE(tp->TabNum(t), px(tablePlace(t), 285, 195));
            QCOMPARE(tp->numberColour(t), vb(0x00808080));
            // The label is placed relative to its table's picture, 58 pixels right and 3 down, and
            // is 10 by 11 pixels.
            QCOMPARE(tp->lblOF(t)->geometry(), px(tablePlace(t) + QPoint(870, 45), 150, 165));
            QVERIFY(tp->lblP1(t)->isHidden());
            QVERIFY(tp->lblP2(t)->isHidden());
            QVERIFY(tp->lblTimer(t)->isHidden());
            QCOMPARE(tp->lblTimer(t)->toolTip(), QStringLiteral("Time allowed: N/A"));
            QVERIFY(tp->lblOF(t)->text().isEmpty());
        }
        QCOMPARE(tc.errors.reports.size(), 0);
    }

    void tablesFollowTheModel() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        TablesPanel* tp = pool.tablesPanel();
        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        // The panel paints each table's picture and number; the number carries its hint.
        auto inked = [&](int t, quint32 colour) {
            const QImage shot = tp->grab(tp->TabNum(t)).toImage();
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixelColor(x, y) == vb(colour)) return true;
            return false;
        };
        QVERIFY(inked(4, 0x00808080));
        // The number is painted by the panel and is no widget of its own, so the panel has to find
        // the hint from the event's position.
        QHelpEvent onNumber(QEvent::ToolTip, tp->TabNum(4).center(),
                            tp->mapToGlobal(tp->TabNum(4).center()));
        // sendEvent returns after the panel has handled the event, so the hint's text can be read
        // at once.
        QApplication::sendEvent(tp, &onNumber);
        QCOMPARE(QToolTip::text(), QStringLiteral("Table number"));
        pool.TableOn(4, true);
        QVERIFY(tc.app().play.tables.isOn(4));
        // The tournament record keeps an open table as -1 and a closed one as 0, while the model
        // answers with a bool.
        QCOMPARE(tc.app().mytour.TableOpen(4), qint16(-1));
        QCOMPARE(tp->tableImage(4).toImage(), resourceImage(102));
        QCOMPARE(tp->numberColour(4), vb(0x00C0C000));
        QTRY_VERIFY(inked(4, 0x00C0C000));
        // Its neighbour keeps the closed picture, 101, so the switch reached table 4 without
        // spilling over.
        QCOMPARE(tp->tablePicture(3), 101);

        // Off clears what the table showed.
        tp->lblP1(4)->setText(QStringLiteral("Ann"));
        tp->lblP1(4)->show();
        tp->lblOF(4)->setText(QStringLiteral("5"));
        pool.TableOn(4, false);
        QVERIFY(!tc.app().play.tables.isOn(4));
        QVERIFY(tp->lblP1(4)->isHidden());
        QVERIFY(tp->lblP1(4)->text().isEmpty());
        QVERIFY(tp->lblOF(4)->text().isEmpty());
        QCOMPARE(tp->tableImage(4).toImage(), resourceImage(101));

        // A loaded tournament switches the model; the table follows.
        tc.app().play.tables.setOn(9, true);
        QCOMPARE(tp->numberColour(9), vb(0x00C0C000));
        QCOMPARE(tp->tablePicture(9), 102);

        // A table's players show its match; its clock stays idle until it starts.
        tc.app().play.tables.setPlayers(12, QStringLiteral("Ann"), QStringLiteral("Bob"));
        tc.app().play.tables.setPlayersShown(12, true);
        QCOMPARE(tp->lblP1(12)->text(), QStringLiteral("Ann"));
        QCOMPARE(tp->lblP2(12)->text(), QStringLiteral("Bob"));
        QVERIFY(!tp->lblP1(12)->isHidden());
        tc.app().play.tables.setRace(12, 7);
        QCOMPARE(tp->lblTimer(12)->text(), QStringLiteral("00:00"));
        QVERIFY(tp->lblTimer(12)->isHidden());

        // Freeing a table resets its clock.
        tc.app().play.tables.TableStart(9) = 3600;
        tc.app().play.tables.TableAllowed(9) = 900;
        tp->lblTimer(9)->setText(QStringLiteral("00:40"));
        tp->lblTimer(9)->show();
        tc.app().play.tables.idle(9);
        QVERIFY(tp->lblTimer(9)->isHidden());
        QCOMPARE(tp->lblTimer(9)->text(), QStringLiteral("00:00"));
        QCOMPARE(tc.app().play.tables.TableStart(9), 0);
        QCOMPARE(tc.app().play.tables.TableAllowed(9), 0);
        QCOMPARE(tc.errors.reports.size(), 0);
    }

    void simulatorListsDriveTablesAndMinutes() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        SimulatorPanel* sim = pool.PicSim();
        TablesPanel* tp = pool.tablesPanel();

        // Choosing a count switches on that many tables from the first: index 3 opens tables 0, 1
        // and 2.
        sim->cmbTable()->setListIndex(3);
        for (int t = 0; t < 32; ++t) QCOMPARE(tc.app().play.tables.isOn(t), t < 3);
        QCOMPARE(tp->tablePicture(2), 102);
        // The three cmdFake buttons follow whether a table is on, and go off again with the last
        // one; cmdSTP stays disabled even with tables open.
        for (int i = 0; i <= 2; ++i) QVERIFY(sim->cmdFake(i)->isEnabled());
        QVERIFY(!sim->cmdSTP()->isEnabled());
        sim->cmbTable()->setListIndex(0);
        for (int t = 0; t < 32; ++t) QVERIFY(!tc.app().play.tables.isOn(t));
        for (int i = 0; i <= 2; ++i) QVERIFY(!sim->cmdFake(i)->isEnabled());

        // The last entry and the 20th: the whole leading number counts.
        sim->cmbTimeB()->setListIndex(23);
        QCOMPARE(tc.app().mytour.GameMinutes, qint16(120));
        QCOMPARE(tp->cmbTimeA()->currentIndex(), 23);
        sim->cmbTimeB()->setListIndex(19);
        QCOMPARE(tc.app().mytour.GameMinutes, qint16(100));
        QCOMPARE(tp->cmbTimeA()->currentIndex(), 19);

        // In simulation mode the tables panel's list moves the simulator's too.
        tc.app().play.sim.setOpen(true);
        QVERIFY(!sim->isHidden());
        tp->cmbTimeA()->setListIndex(5);
        QCOMPARE(tc.app().mytour.GameMinutes, qint16(30));
        QCOMPARE(sim->cmbTimeB()->currentIndex(), 5);
        // ... and the status board shows the tables on without switching any.
        sim->cmbTable()->setListIndex(2);
        pool.TableOn(20, true);
        QCOMPARE(sim->cmbTable()->currentIndex(), 3);
        QCOMPARE(tc.app().play.tables.countOn(), 3);
        QVERIFY(tc.app().play.tables.isOn(20));
        QVERIFY(!tc.app().play.tables.isOn(2));
        QCOMPARE(tc.errors.reports.size(), 0);
    }

    void oneChangeRepaintsOneLabel() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        ChartView* v = pool.chartView();
        ChartPicture* picture = v->PicMain();
        PaintCounter paints;
        // Installed before the window is shown so the first paint is counted; waiting for it below
        // keeps it from being taken for the effect of a change.
        qApp->installEventFilter(&paints);
        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        QTRY_VERIFY(paints.counts.value(picture) > 0);
        // A pixmap's cache key changes when it is drawn into, so an equal key at the end proves
        // the image was left alone.
        const qint64 image = picture->image().cacheKey();

        // A change repaints its own label, nothing else: what the picture repainted, empty
        // when it did not repaint or another widget did too.
        auto changed = [&](const std::function<void()>& change) -> QRegion {
            // Grabs between changes cause paint events of their own, so each measurement has to
            // start from zero.
            paints.reset();
            change();
            if (!QTest::qWaitFor([&] { return paints.counts.value(picture) > 0; })) return {};
            // An empty region can't equal a label's rectangle, so both a timeout and a stray
            // repaint fail the caller's comparison.
            return paints.total == paints.counts.value(picture) ? paints.region : QRegion();
        };
        const QRect five = v->PlayRoot(5).rect;
        // Caption and state change before the event loop runs again, and the painted area must
        // still come to this one label.
        QCOMPARE(changed([&] {
                     tc.app().chart.model.setCaption(5, QStringLiteral("Ann"));
                     tc.app().chart.model.setState(5, PosState::PosReady);
                 }),
                 QRegion(five));
        QCOMPARE(v->PlayRoot(5).text, QStringLiteral("Ann"));
        QCOMPARE(v->PlayRoot(5).back, vb(0x0000FFFF));
        QImage shot = picture->grab().toImage();
        // The corner pixel shows the label's back colour, clear of the text; the name itself is
        // looked for along the middle row.
        QCOMPARE(shot.pixelColor(five.topLeft()), vb(0x0000FFFF));
        bool inked = false; // the name is written in black on it
        for (int x = five.left(); x <= five.right(); ++x)
            inked = inked || shot.pixelColor(x, five.center().y()) == QColor(Qt::black);
        QVERIFY(inked);

        // Blinking hides and shows the label: the picture shows through meanwhile.
        const QRect seven = v->PlayRoot(7).rect;
        QCOMPARE(changed([&] { tc.app().chart.model.setShown(7, false); }), QRegion(seven));
        QVERIFY(!v->PlayRoot(7).shown);
        // With the label hidden, the screen must match the stored image at that spot, as labels
        // are not drawn into it.
        QCOMPARE(picture->grab().toImage().pixelColor(seven.topLeft()),
                 picture->image().toImage().pixelColor(seven.topLeft()));
        QCOMPARE(changed([&] { tc.app().chart.model.setShown(7, true); }), QRegion(seven));
        QCOMPARE(picture->grab().toImage().pixelColor(seven.topLeft()), vb(0x00808080));

        // A rack change shows that rack only, with its picture and its hint, in front of the
        // labels it overlaps.
        const QRect rack = v->imaRack(5).rect;
        // The expected result is put together by hand: what is there before the rack shows, with
        // picture 104 drawn over it. It must be grabbed before the change, and both sides are
        // converted to one format so they can be compared.
        QImage over = picture->grab(rack).toImage().convertToFormat(QImage::Format_RGB32);
        // The temporary painter ends with this statement, which finishes the drawing before the
        // image is compared.
        QPainter(&over).drawImage(0, 0, resourceImage(104));
        QCOMPARE(changed([&] { tc.app().chart.model.setRackShown(5, true); }), QRegion(rack));
        for (int k = 1; k <= 251; k += 2) QCOMPARE(v->imaRack(k).shown, k == 5);
        QCOMPARE(picture->grab(rack).toImage().convertToFormat(QImage::Format_RGB32), over);
        QHelpEvent onRack(QEvent::ToolTip, rack.center(), picture->mapToGlobal(rack.center()));
        QApplication::sendEvent(picture, &onRack);
        QCOMPARE(QToolTip::text(),
                 QStringLiteral("Drag to a free table.  Hot rack is a priority suggestion."));
        QHelpEvent offRack(QEvent::ToolTip, v->imaRack(7).rect.center(),
                           picture->mapToGlobal(v->imaRack(7).rect.center()));
        QApplication::sendEvent(picture, &offRack); // rack 7 is not on the chart
        // A tip does not vanish at once when hidden, so this waits instead of checking straight
        // away.
        QTRY_VERIFY(QToolTip::text().isEmpty());

        // Scrolling moves the picture; nothing is drawn into it again.
        v->VScroll1()->setValue(1500);
        QCOMPARE(picture->pos(), QPoint(0, -100));
        QCOMPARE(picture->mapTo(v, v->PlayRoot(1).rect.topLeft()), QPoint(430, 11 - 100));
        QCOMPARE(picture->image().cacheKey(), image);
        // A failed check returns before this line; the filter is still dropped then, since a
        // QObject is taken off as a filter when destroyed, and paints is destroyed before the
        // windows.
        qApp->removeEventFilter(&paints);
    }

    void hotRackTakesItsOwnPicture() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        ChartView* v = pool.chartView();
        ChartModel& chart = tc.app().chart.model;
        tc.app().mytour.Elimination = 2;
        // Two matches with both players ready, one on each side; their racks are numbered by the
        // odd positions, 97 and 131.
        for (int p : {97, 98, 131, 132}) chart.setState(p, PosState::PosReady);
        chart.setRackShown(97, true);
        chart.setRackShown(131, true);
        // The hot rack and the counts are read after this call, which is why it is repeated once a
        // rack has changed.
        UpdateStatus();
        // The losers' first round goes before the winners' third.
        QCOMPARE(tc.app().chart.model.hotRack(), 131);
        // 105 is the hot picture for either side; a rack that is not hot shows its side's own, 104
        // here for 97.
        QCOMPARE(v->rackPicture(131), 105);
        QCOMPARE(v->rackPicture(97), 104);
        QCOMPARE(tc.app().play.status.waitingTable, 2);
        chart.setRackShown(131, false); // taken to a table
        UpdateStatus();
        QCOMPARE(tc.app().chart.model.hotRack(), 97);
        // Rack 131 gets its side's picture back although it is hidden, so it would not reappear as
        // hot.
        QCOMPARE(v->rackPicture(131), 103);
        QCOMPARE(v->imaRack(97).image.toImage(), resourceImage(105));
        // Positions 131 and 132 are still ready but their rack is gone, and that is what counts
        // the match as in progress.
        QCOMPARE(tc.app().play.status.inProgress, 1);
    }

    void missingPictureIsReportedAndBuildingGoesOn_data() {
        QTest::addColumn<int>("missing");
        QTest::addColumn<int>("reports");
        // One report for each item that wanted the picture: odd racks 1 to 127 make 64, odd racks
        // 129 to 251 make 62, there are 32 tables and one background.
        QTest::newRow("winners' rack") << 104 << 64;
        QTest::newRow("losers' rack") << 103 << 62;
        QTest::newRow("closed table") << 101 << 32;
        QTest::newRow("background") << 0 << 1;
    }
    void missingPictureIsReportedAndBuildingGoesOn() {
        QFETCH(int, missing);
        QFETCH(int, reports);
        TestContext tc;
        // Declared before the windows, which are given its address, so it is destroyed after them.
        MissingPicture pictures(missing);
        Forms forms(&pictures);
        Pool& pool = forms.pool();
        // The construction's reports; the blank tournament's reset that follows may report the
        // same missing picture once more.
        int load = 0;
        for (const auto& r : tc.errors.reports) {
            // No other kind of error may turn up, whatever its tag; the tag then picks out the
            // reports to be counted.
            QCOMPARE(r.number, ResourcePictures::ResourceNotFound);
            if (r.tag == QStringLiteral("PoolLoad")) ++load;
        }
        QCOMPARE(load, reports);
        // Everything is still placed, only without the picture.
        ChartView* v = pool.chartView();
        for (int k = 1; k <= 251; k += 2) {
            QCOMPARE(v->imaRack(k).rect, px(rackPlace(k), 270, 210));
            // The image is null exactly for the racks of the side whose picture is missing; the
            // other side must be unaffected.
            QCOMPARE(v->imaRack(k).image.isNull(), ChartView::sidePicture(k) == missing);
        }
        QCOMPARE(pool.tablesPanel()->tableImage(0).isNull(), missing == 101);
        QCOMPARE(pool.PicSim()->cmbTable()->count(), 33);
        QCOMPARE(pool.tablesPanel()->cmbTimeA()->currentIndex(), 2);
        QVERIFY(!tc.app().app.FormLoading);
        QVERIFY(!tc.app().noClickSound);
    }

    void publishedHallShowsItsLink() {
        TestContext tc;
        // Set before the windows are built, since the link is checked right after construction
        // with nothing else to refresh it.
        tc.app().myhall.Published = -1;
        tc.app().myhall.Hall = QStringLiteral("  Cue Club ");
        Forms forms;
        Pool& pool = forms.pool();
        QVERIFY(!pool.Image4()->isHidden());
        // The spaces around the hall's name are trimmed before it goes into the hint.
        QCOMPARE(pool.Image4()->toolTip(), QStringLiteral("Cue Club on the Web"));
    }

    void screenshotOfAChartInPlay() {
        TestContext tc;
        Forms forms;
        Pool& pool = forms.pool();
        ChartModel& chart = tc.app().chart.model;
        const QStringList names = {
            QStringLiteral("ALICE"), QStringLiteral("BOB"),   QStringLiteral("CARLOS"),
            QStringLiteral("DIANA"), QStringLiteral("EDDIE"), QStringLiteral("FRANKIE"),
            QStringLiteral("GRETA"), QStringLiteral("HANK"),  QStringLiteral("IRIS"),
            QStringLiteral("JOJO"),  QStringLiteral("KARL"),  QStringLiteral("LUPE")};
        for (int k = 1; k <= 64; ++k) {
            // The draw order is read from index 1. The first 12 places drawn get the names and the
            // other 52 become byes.
            const int p = chart::drawOrder[size_t(k)];
            if (k <= names.size()) {
                chart.setCaption(p, names[k - 1]);
                chart.setState(p, PosState::PosPlaced);
            } else {
                chart.setCaption(p, QStringLiteral("Bye"));
                chart.setState(p, PosState::PosBye);
            }
        }
        // Has to come before the states set below, as it would reset them to empty.
        for (int p = 65; p <= 255; ++p) chart.setState(p, PosState::PosEmpty);
        // A finished match, two ready, one waiting.
        chart.setState(1, PosState::PosDone);
        chart.setState(2, PosState::PosDone);
        chart.setCaption(65, QStringLiteral("ALICE"));
        chart.setState(65, PosState::PosWaiting);
        chart.setCaption(129, QStringLiteral("Bye"));
        chart.setState(129, PosState::PosBye);
        for (int p : {97, 98}) {
            chart.setCaption(p, p == 97 ? QStringLiteral("DIANA") : QStringLiteral("EDDIE"));
            chart.setState(p, PosState::PosReady);
        }
        chart.setRackShown(97, true);
        for (int p : {161, 162}) {
            chart.setCaption(p, p == 161 ? QStringLiteral("HANK") : QStringLiteral("IRIS"));
            chart.setState(p, PosState::PosReady);
        }
        chart.setRackShown(161, true);
        pool.TableOn(0, true);
        pool.TableOn(1, true);
        UpdateStatus();

        // grab renders the window without it being shown, so no wait for exposure is needed.
        const QImage shot = pool.grab().toImage();
        // Saved next to the test program under a fixed name, so each run replaces the last
        // picture.
        const QString file =
            QCoreApplication::applicationDirPath() + QStringLiteral("/chartview.png");
        QVERIFY(shot.save(file));
        QCOMPARE(shot.size(), pool.size());
    }
};

// Supplies main with an application object, which widgets need before they are created. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestChartView)
#include "tst_chartview.moc"
