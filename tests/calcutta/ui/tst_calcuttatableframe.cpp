#include "calcutta/ui/CalcuttaTableFrame.h"
#include "hall/ui/PayoutGridEditor.h"
#include "platform/Twips.h"
#include "records/HallCommands.h"
#include "support/TestContext.h"
#include "support/WindowInk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The part of the Calcutta manager the frame sits in: its guard box, the competitor list's
// enabled state, and SaveCalcutta's table step (the table check, then the table stored).
class Host : public QWidget, public CalcuttaTableFrame::Host {
public:
    Host() {
        setFixedSize(twips::size(4065, 3100));
        guard = new QWidget(this);
        guard->setObjectName(u"PicGuard"_qs);
        guard->setFocusPolicy(Qt::StrongFocus);
        guard->setGeometry(0, 0, 1, 1);
        frame = new CalcuttaTableFrame(*this, this);
        frame->move(1, 1);
    }
    bool settlePendingWager() override {
        ++settleCalls;
        return settles;
    }
    bool saveTable() override {
        ++saveCalls;
        if (!frame->TableBalanced()) {
            ctx().msgBox(u"There are errors in your Calcutta distribution.  The table must be "
                         u"balanced prior to saving or printing report."_qs,
                         Msg::OkCancel);
            return false;
        }
        frame->storeInto(ctx().mytour);
        return true;
    }
    void showPrize() override { ++prizeCalls; }
    void setCompetitorListEnabled(bool enabled) override { listEnabled = enabled; }
    void guardFocus() override { guard->setFocus(); }

    CalcuttaTableFrame* frame = nullptr;
    QWidget* guard = nullptr;
    bool settles = true;
    bool listEnabled = true;
    int settleCalls = 0;
    int saveCalls = 0;
    int prizeCalls = 0;
};

// A tournament of eight registrations not yet started, named "Spring Open", with the built-in
// Calcutta tables, and a complete hall on file whose defaults are the built-in tables too.
void springOpen(TestContext& t, int elimination) {
    AppContext& c = t.app();
    SetDefaultCalcutta();
    t.completeHall();
    c.myhall.CalcD = c.records.TovikCalcD;
    c.myhall.CalcS = c.records.TovikCalcS;
    QVERIFY(SaveHall());
    c.mytour.TourName = u"Spring Open"_qs;
    c.mytour.Elimination = qint16(elimination);
    calcutta::copy(c.mytour.CalcD, c.records.TovikCalcD, 7);
    calcutta::copy(c.mytour.CalcS, c.records.TovikCalcS, 5);
    c.players.clearRegistrations();
    for (int k = 1; k <= 8; ++k) c.players.addRegistration({});
}

void click(CalcuttaTableFrame* f, int row, int col) {
    QTest::mouseClick(f->grid()->PicGrid(), Qt::LeftButton, {},
                      f->grid()->cellRect(row, col).center());
}

// Types `text` into the cell and commits it with Enter.
void type(CalcuttaTableFrame* f, int row, int col, const QString& text) {
    click(f, row, col);
    QLineEdit* e = row == 1 ? f->grid()->txtPlay() : f->grid()->txtTop();
    QVERIFY(e->isVisible());
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

// The frame's caption is painted in `colour` (its smoothed edges aside).
bool captionIn(CalcuttaTableFrame* f, const QColor& colour) {
    const QImage top = f->grab(QRect(0, 0, f->width(), 14)).toImage();
    auto near = [](int a, int b) { return std::abs(a - b) < 48; };
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) {
            const QColor p = top.pixelColor(x, y);
            if (near(p.red(), colour.red()) && near(p.green(), colour.green()) &&
                near(p.blue(), colour.blue()))
                return true;
        }
    return false;
}

QString captionOf(QPushButton* b) {
    return b->findChild<QLabel*>()->text();
}
} // namespace

class TestCalcuttaTableFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windowink::useTheProgramsFace(); }

    // Loaded, the frame shows the tournament's table read-only: the caption, "Edit", no
    // table buttons, and a grid of 7 or 5 rows that takes no click.
    void loadShowsTheTableReadOnly_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<QSize>("gridPixels");
        QTest::addColumn<QString>("lastLabel");
        QTest::newRow("double") << 2 << QSize(253, 113) << u"7th & 8th"_qs;
        QTest::newRow("single") << 1 << QSize(253, 81) << u"5 to 8th"_qs;
        QTest::newRow("not set") << 0 << QSize(253, 113) << QString();
    }
    void loadShowsTheTableReadOnly() {
        QFETCH(int, elimination);
        QFETCH(QSize, gridPixels);
        TestContext t;
        springOpen(t, elimination);
        Host h;
        CalcuttaTableFrame* f = h.frame;
        f->load();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        PayoutGridEditor* g = f->grid();
        QCOMPARE(f->title(), u"Spring Open tournament / Calcutta payout table"_qs);
        QCOMPARE(f->Command5()->text(), u"Edit"_qs);
        QVERIFY(!f->editing());
        QVERIFY(f->TableBalanced());
        QCOMPARE(g->PicGrid()->size(), gridPixels);
        QCOMPARE(g->PicGrid()->mapTo(f, QPoint()), twips::point(120, 255));
        // The results stand just under the grid, beside Edit.
        QCOMPARE(g->fraCheck()->mapTo(f, QPoint()).y(), twips::toPx(255) + gridPixels.height());
        QCOMPARE(f->Command5()->parentWidget(), g->fraCheck());
        for (int i = 0; i < 5; ++i) QCOMPARE(g->lblCP(i)->text(), u"100.0%"_qs);
        QVERIFY(!g->lblCP(5));
        for (QPushButton* b : {f->Command1(), f->Command2(), f->Command3(), f->Command7()})
            QVERIFY(b->isHidden());
        QCOMPARE(f->workTable()(2, 6), elimination == 1 ? 60.0 : 55.0);
        QTEST(f->gridModel().cellText(f->gridModel().rows(), 1), "lastLabel");
        // The outline in the grid's dark blue.
        QCOMPARE(g->PicGrid()->grab().toImage().pixelColor(0, 0), QColor(0, 0, 0x80));
        click(f, 2, 3);
        QVERIFY(!g->txtTop()->isVisible());
        QVERIFY(t.messages.texts().isEmpty());
    }

    // After the Draw, Edit says why and the table stays read-only; the pending wager is not
    // even asked about.
    void editRefusedAfterTheDraw() {
        TestContext t;
        springOpen(t, 2);
        t.app().mytour.TourState = 1;
        Host h;
        CalcuttaTableFrame* f = h.frame;
        f->load();
        h.show();
        f->Command5()->click();
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Tournament started, no Calcutta modification allowed."_qs});
        QVERIFY(!f->editing());
        QCOMPARE(f->Command5()->text(), u"Edit"_qs);
        QVERIFY(f->Command1()->isHidden());
        QCOMPARE(h.settleCalls, 0);
        QVERIFY(h.listEnabled);
        click(f, 2, 3);
        QVERIFY(!f->grid()->txtTop()->isVisible());
    }

    // A pending wager that will not register keeps edit mode off.
    void editWaitsForThePendingWager() {
        TestContext t;
        springOpen(t, 2);
        Host h;
        h.settles = false;
        h.frame->load();
        h.show();
        h.frame->Command5()->click();
        QCOMPARE(h.settleCalls, 1);
        QVERIFY(!h.frame->editing());
        QVERIFY(h.listEnabled);
        QVERIFY(t.messages.texts().isEmpty());
    }

    // Edit with wagers registered warns once and opens the table; Done refuses an unbalanced
    // table and stays in edit mode; balanced, it stores the table, shows the prizes and leaves.
    void editThenDone() {
        TestContext t;
        springOpen(t, 2);
        AppContext& c = t.app();
        c.mytour.Wager(3) = 40;
        c.mytour.Wager(5) = 25;
        c.mytour.Wager(9) = 99; // beyond the registrations
        Host h;
        CalcuttaTableFrame* f = h.frame;
        f->load();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QTest::mouseClick(f->Command5(), Qt::LeftButton);
        QVERIFY(f->editing());
        QCOMPARE(t.messages.texts(),
                 QStringList{u"There are wagers already registered.  Ensure that all are advised "
                             u"of any modification to the payout table."_qs});
        QCOMPARE(f->title(), u"EDITING Calcutta payout table"_qs);
        QVERIFY(captionIn(f, QColor(0xFF, 0, 0)));
        QCOMPARE(f->Command5()->text(), u"Done"_qs);
        QVERIFY(!h.listEnabled);
        QCOMPARE(captionOf(f->Command1()), u"Set as new hall default"_qs);
        for (QPushButton* b : {f->Command1(), f->Command2(), f->Command3(), f->Command7()})
            QVERIFY(b->isVisible());
        QVERIFY(h.guard->hasFocus()); // the button did not keep it

        t.messages.clear();
        type(f, 2, 6, u"56"_qs); // 101 in the 64 range
        QCOMPARE(f->grid()->lblCP(4)->text(), u"101.0%"_qs);
        QVERIFY(!f->TableBalanced());
        t.messages.answerNext(Msg::Ok);
        QTest::mouseClick(f->Command5(), Qt::LeftButton);
        QVERIFY(f->editing());
        QCOMPARE(h.prizeCalls, 0);
        QCOMPARE(c.mytour.CalcD(2, 6), 55.0);

        // Typed and left open: Done commits it before it checks.
        type(f, 3, 6, u"21"_qs);
        click(f, 2, 6);
        QTest::keyClicks(f->grid()->txtTop(), u"54"_qs);
        QTest::mouseClick(f->Command5(), Qt::LeftButton);
        QVERIFY(!f->editing());
        QCOMPARE(h.saveCalls, 2);
        QCOMPARE(h.prizeCalls, 1);
        QVERIFY(h.listEnabled);
        QCOMPARE(c.mytour.CalcD(2, 6), 54.0);
        QCOMPARE(c.mytour.CalcD(3, 6), 21.0);
        QCOMPARE(f->title(), u"Spring Open tournament / Calcutta payout table"_qs);
        QVERIFY(captionIn(f, QColor(0, 0, 0x80)));
        QVERIFY(!captionIn(f, QColor(0xFF, 0, 0)));
        QVERIFY(f->Command7()->isHidden());
        click(f, 2, 6);
        QVERIFY(!f->grid()->txtTop()->isVisible());
    }

    // The bound of the fifth range takes no click, and Left and Right in the bound row stay
    // on ranges 2..5; the bound editor takes Backspace here and refuses a letter.
    void boundRow() {
        TestContext t;
        springOpen(t, 1);
        Host h;
        CalcuttaTableFrame* f = h.frame;
        f->load();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        f->Command5()->click();
        QLineEdit* play = f->grid()->txtPlay();
        click(f, 1, 6);
        QVERIFY(!play->isVisible());
        click(f, 1, 5);
        QVERIFY(play->isVisible());
        QCOMPARE(play->text(), u"32"_qs);
        QTest::keyClick(play, Qt::Key_Right);
        QCOMPARE(play->pos(), f->grid()->cellRect(1, 2).topLeft());
        QTest::keyClick(play, Qt::Key_Left);
        QCOMPARE(play->pos(), f->grid()->cellRect(1, 5).topLeft());
        QTest::keyClick(play, Qt::Key_End);
        QTest::keyClick(play, Qt::Key_Backspace);
        QCOMPARE(play->text(), u"3"_qs);
        QTest::keyClicks(play, u"0x"_qs);
        QCOMPARE(play->text(), u"30"_qs);
        QTest::keyClick(play, Qt::Key_Return);
        QCOMPARE(f->workTable()(1, 5), 30.0);
        QCOMPARE(t.messages.texts(), QStringList{u"Only digits are accepted in this field."_qs});
        QCOMPARE(t.app().mytour.CalcS(1, 5), 32.0); // only Done stores
        // A bound below the one before it shows the error marker, and the table is unbalanced.
        QVERIFY(f->TableBalanced());
        type(f, 1, 5, u"20"_qs);
        QVERIFY(!f->grid()->Label6()->isHidden());
        QVERIFY(!f->TableBalanced());
        type(f, 1, 5, u"24"_qs); // equal bounds pass
        QVERIFY(f->grid()->Label6()->isHidden());
        QVERIFY(f->TableBalanced());
    }

    // Set as new hall default: refused while a column reads "Space"; No keeps the hall; Yes
    // writes the kind's hall table and the hall file.
    void setAsHallDefault() {
        TestContext t;
        springOpen(t, 1);
        AppContext& c = t.app();
        Host h;
        CalcuttaTableFrame* f = h.frame;
        f->load();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        f->Command5()->click();
        type(f, 2, 4, u""_qs); // 1st emptied under a paid 2nd
        QCOMPARE(f->grid()->lblCP(2)->text(), u"Space"_qs);
        f->Command1()->click();
        QCOMPARE(t.messages.texts().last(),
                 u"Cannot save an unbalanced table as New Hall default."_qs);
        type(f, 2, 4, u"70"_qs);
        type(f, 2, 6, u"50"_qs);
        type(f, 3, 6, u"20"_qs);
        QVERIFY(f->TableBalanced());
        const HallRecord before = c.myhall;
        t.messages.clear();
        t.messages.answerNext(Msg::No);
        f->Command1()->click();
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Set new Hall default Calcutta table as per current table?"_qs});
        QCOMPARE(c.myhall.CalcS, before.CalcS);
        t.messages.answerNext(Msg::Yes);
        f->Command1()->click();
        QCOMPARE(c.myhall.CalcS(2, 6), 50.0);
        QCOMPARE(c.myhall.CalcS(3, 6), 20.0);
        QCOMPARE(c.myhall.CalcD, before.CalcD);
        c.myhall.CalcS.fill(0);
        LoadHall();
        QCOMPARE(c.myhall.CalcS(2, 6), 50.0);
        QCOMPARE(c.myhall.CalcS(3, 6), 20.0);
        QCOMPARE(c.mytour.CalcS(2, 6), 60.0); // the tournament only by Done
    }

    // Each load asks first; No changes nothing. "Load MX default" then "Undo change" brings
    // back the table last stored; "Load Hall default" the hall's.
    void loadButtons() {
        TestContext t;
        springOpen(t, 2);
        AppContext& c = t.app();
        c.mytour.CalcD(2, 2) = 90; // last stored, unbalanced
        c.mytour.CalcD(3, 2) = 10;
        c.myhall.CalcD(2, 3) = 80;
        c.myhall.CalcD(3, 3) = 20;
        Host h;
        CalcuttaTableFrame* f = h.frame;
        f->load();
        h.show();
        f->Command5()->click();
        t.messages.answerNext(Msg::No);
        f->Command2()->click();
        QCOMPARE(f->workTable()(3, 2), 10.0);
        t.messages.answerNext(Msg::Yes);
        f->Command2()->click();
        QCOMPARE(f->workTable(), [&] {
            calcutta::WorkTable w;
            calcutta::copy(w, c.records.TovikCalcD, 7);
            return w;
        }());
        QCOMPARE(f->grid()->lblCP(0)->text(), u"100.0%"_qs);
        t.messages.answerNext(Msg::Yes);
        f->Command7()->click();
        QCOMPARE(f->workTable()(2, 2), 90.0);
        QCOMPARE(f->workTable()(3, 2), 10.0);
        t.messages.answerNext(Msg::Yes);
        f->Command3()->click();
        QCOMPARE(f->workTable()(2, 3), 80.0);
        QCOMPARE(f->workTable()(3, 3), 20.0);
        QCOMPARE(
            t.messages.texts(),
            (QStringList{u"Load Spring Open tournament table as per Marovex Calcutta default?"_qs,
                         u"Load Spring Open tournament table as per Marovex Calcutta default?"_qs,
                         u"Reload Spring Open tournament table as previously saved?"_qs,
                         u"Load Spring Open tournament table as per Hall Calcutta default?"_qs}));
        QCOMPARE(c.mytour.CalcD(2, 3), c.records.TovikCalcD(2, 3)); // only Done stores
    }

    // Every text shows whole at the design faces, in both modes, also with a tournament name
    // as long as the record holds.
    void fitsItsPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << u"Spring Open"_qs;
        QTest::newRow("longest") << u"Springfield Grand Championship"_qs;
    }
    void fitsItsPlace() {
        QFETCH(QString, name);
        TestContext t;
        springOpen(t, 2);
        t.app().mytour.TourName = name;
        Host h;
        h.frame->load();
        h.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        QStringList misfits = windowink::misfits(&h, {h.frame->grid()->PicGrid()});
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        h.frame->Command5()->click();
        misfits = windowink::misfits(&h, {h.frame->grid()->PicGrid()});
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }
};

QTEST_MAIN(TestCalcuttaTableFrame)
#include "tst_calcuttatableframe.moc"
