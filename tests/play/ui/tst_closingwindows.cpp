/*
 * Plays a two-player final in the real main window and checks what the operator sees afterwards.
 * The button press is queued before the win is registered, because the win call returns only after
 * the confirmation has been answered. Confirming closes the tournament and shows the winner panel;
 * declining leaves it open.
 */
#include "../PlayFixture.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "play/ui/FrmWinConf.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
// Two players in single elimination in the program's main window.
struct Final : Field {
    // Borrowed from the fixture's windows, which owns the object. The cast below holds because the
    // factory passed to Field makes a Forms.
    Forms* forms = nullptr;
    Final()
        : Field(2, 1, false, [] { return std::make_unique<Forms>(); }) {
        forms = static_cast<Forms*>(windows.get());
        // Qt reports a child widget as visible only while its window is shown.
        forms->pool().show();
    }
    PoolAnimations& animations() { return *forms->pool().animations(); }
};

// What the confirmation window showed when it was answered.
struct Asked {
    // Copied while the window is open, since the tests look only after it has been answered. Both
    // flags start true, so a false must have come from the window.
    QPoint place;
    QString heading, name;
    bool resultBoxes = true, loser = true;
    int textHeight = 0, roomHeight = 0; // the message's, and its label's
};

// The operator presses button `index` of the confirmation window once it shows.
void pressWhenShown(FrmWinConf& w, int index, Asked& asked) {
    // Runs once events are processed, which happens inside the win call. It writes through a
    // reference, so the caller's Asked must outlive it.
    QTimer::singleShot(0, &w, [&w, index, &asked] {
        QTRY_VERIFY(w.isVisible());
        asked.place = w.pos();
        asked.heading = w.findChild<QLabel*>(QStringLiteral("lblMain"))->text();
        asked.name = w.findChild<QLabel*>(QStringLiteral("lblPLY0"))->text();
        asked.resultBoxes = w.findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible();
        asked.loser = w.findChild<QLabel*>(QStringLiteral("lblPLY1"))->isVisible();
        const auto* message = w.findChild<QLabel*>(QStringLiteral("lblMess"));
        // The height the wrapped text needs at the label's present width, to compare with the
        // height it has.
        asked.textHeight = message->heightForWidth(message->width());
        asked.roomHeight = message->height();
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdTell%1").arg(index)),
                          Qt::LeftButton);
    });
}
} // namespace

class TestClosingWindows : public QObject {
    Q_OBJECT
private slots:
    // The champion confirmed in its window: the winner panel shows, in its type, and follows
    // the mouse.
    void confirmedChampionShowsThePanel() {
        Final f;
        // Queued before the win, because confirming asks for a file. The panel later shows this
        // name without its extension.
        f.t.fileDialog.answerNext(f.t.dir() + u"/Final.tor"_qs);
        Asked asked;
        pressWhenShown(f.forms->frmWinConf(), 0, asked);
        f.win(125);
        QCOMPARE(asked.place, twips::point(3855, 2565));
        QCOMPARE(asked.heading, u"Confirming tournament champion"_qs);
        QCOMPARE(asked.name, u"P1"_qs);
        QVERIFY(!asked.resultBoxes);
        QVERIFY(!asked.loser);
        // The message shows whole, down to "Tournament champion is:".
        QVERIFY2(asked.textHeight <= asked.roomHeight,
                 qPrintable(QStringLiteral("%1 > %2").arg(asked.textHeight).arg(asked.roomHeight)));
        QCOMPARE(f.c().mytour.Closed, qint16(-1));

        QWidget* panel = f.animations().PicWin();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->pos(), twips::point(3330, 2685));
        auto* label5 = panel->findChild<QLabel*>(u"Label5"_qs);
        QCOMPARE(label5->text(), u"P1"_qs);
        // Visual Basic colours run blue, green, red from the high byte down, so this is teal: red
        // 0, green and blue 128.
        QCOMPARE(label5->palette().color(QPalette::WindowText), vbcolour::toQColor(0x00808000));
        QVERIFY(label5->font().italic() && label5->font().bold());
        QCOMPARE(panel->findChild<QLabel*>(u"lblWinTour"_qs)->text(), u"Final"_qs);
        QTRY_VERIFY(f.animations().trophyShown() > 1);

        // From (20, 20) to (50, 30) the mouse goes 30 right and 10 down, and the panel must move
        // by just that; the release adds nothing.
        const QPoint from = panel->pos();
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseMove(panel, QPoint(50, 30));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(50, 30));
        QCOMPARE(panel->pos(), from + QPoint(30, 10));
    }

    // Declined, the tournament stays open and nothing shows.
    void declinedChampionShowsNothing() {
        Final f;
        Asked asked;
        pressWhenShown(f.forms->frmWinConf(), 1, asked);
        f.win(125);
        QCOMPARE(asked.heading, u"Confirming tournament champion"_qs);
        QCOMPARE(f.c().mytour.Closed, qint16(0));
        QVERIFY(!f.animations().PicWin()->isVisible());
        // No file is asked for unless the champion is confirmed.
        QVERIFY(f.t.fileDialog.shown().isEmpty());
    }
};

// Real widgets need a QApplication, which the guiless main does not create.
QTEST_MAIN(TestClosingWindows)
#include "tst_closingwindows.moc"
