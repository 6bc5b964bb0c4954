#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolMenus.h"
#include "printing/ui/FrmPrint.h"
#include "printing/ui/FrmWinner.h"
#include "support/TestContext.h"
#include "support/WindowInk.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Whether the page shows anything but white in the game picture's corner.
bool cornerDrawn(const QImage& page) {
    for (int y = 0; y < 36; ++y)
        for (int x = 0; x < 36; ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}
} // namespace

class TestFrmWinner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windowink::useTheProgramsFace(); }

    // At its real size, the ranking drawn: its button shows its caption whole in the design
    // faces and lies whole inside the window, over nothing.
    void showsItsTextsWhole() {
        TestContext t;
        fillHallIdentity(t.app().myhall);
        t.app().mytour.TourName = u"Wednesday Night Nine Ball Open"_qs;
        FrmWinner w;
        w.draw();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList misfits = windowink::misfits(&w);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        QPushButton* print = w.findChild<QPushButton*>(u"Command1"_qs);
        QVERIFY(print && w.rect().contains(print->geometry()));
    }

    void pictureByGameType() {
        TestContext t;
        FrmWinner w;
        // Each showing after the one before: a game not set keeps the picture.
        const struct {
            int game;
            int picture;
        } steps[] = {{1, 113}, {0, 113}, {3, 112}, {2, 114}, {4, 0}, {0, 0}};
        for (const auto& s : steps) {
            t.app().mytour.GameType = qint16(s.game);
            w.draw();
            QCOMPARE(w.pictureId(), s.picture);
            QCOMPARE(cornerDrawn(w.page()), s.picture != 0);
        }
        QVERIFY(t.errors.reports.isEmpty());
    }

    void rankingOpensTheWindowWhichOnlyHides() {
        TestContext t;
        fillHallIdentity(t.app().myhall);
        AppContext& c = t.app();
        Forms forms;
        QStringList opened;
        connect(&forms, &Forms::opened, this, [&](const QString& n) { opened << n; });
        c.mytour.TourName = u"Spring Open"_qs;
        c.mytour.TourState = 1;
        c.mytour.Elimination = 2;
        c.records.dbLinked = false; // names are the aliases
        c.chart.model.setCaption(255, u"Tony"_qs);
        c.app.frame.setEnabled(MenuItem::mnuRank, true);
        QString title;
        QPoint at;
        bool closed = true, hidden = false;
        QTimer::singleShot(0, this, [&] {
            auto* w = qobject_cast<FrmWinner*>(QApplication::activeModalWidget());
            if (!w) return;
            title = w->windowTitle();
            at = w->pos();
            // Print opens the print window with the ranking; its close box closes it.
            QTimer::singleShot(0, this, [] {
                if (auto* p = qobject_cast<FrmPrint*>(QApplication::activeModalWidget()))
                    p->close();
            });
            w->Command1()->click();
            closed = w->close(); // the close box only hides it
            hidden = w->isHidden();
            w->hide();
        });
        forms.pool().menus()->action(MenuItem::mnuRank)->trigger();
        QCOMPARE(title, u"Marovex / Spring Open tournament results"_qs);
        QCOMPARE(at, QPoint(0, 0));
        QCOMPARE(opened, (QStringList{u"frmWinner"_qs, u"frmPrint 5"_qs}));
        QCOMPARE(c.printing.printKind, 5);
        QVERIFY(!closed);
        QVERIFY(hidden);
        FrmWinner& w = forms.frmWinner();
        QVERIFY(forms.isLoaded(&w));
        // The results were drawn: the champion's line is not white.
        bool ink = false;
        const int top = 800 / 15;
        for (int y = top; y < top + 12 && !ink; ++y)
            for (int x = 2500 / 15; x < 2500 / 15 + 40 && !ink; ++x)
                ink = w.page().pixel(x, y) != qRgb(255, 255, 255);
        QVERIFY(ink);
        c.closing = true;
        QVERIFY(w.close()); // the program ends: it may go
    }
};

QTEST_MAIN(TestFrmWinner)
#include "tst_frmwinner.moc"
