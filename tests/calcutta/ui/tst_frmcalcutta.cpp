// The Calcutta manager's window on the offscreen screen: its texts whole at its real size, an
// auction driven with the mouse and the keys, and its closing.
#include "../AuctionFixture.h"
#include "calcutta/ui/FrmCalcutta.h"
#include "platform/Twips.h"
#include "platform/ui/OptionGroup.h"
#include "support/FocusTakingMessages.h"
#include "support/WindowInk.h"
#include "support/TabWay.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <QToolButton>

namespace {
// Eight competitors with names and buyers as long as their columns take.
QStringList eight() {
    return {u"Ann"_qs, u"Bob"_qs, u"Cy"_qs, u"Dee"_qs, u"Ed"_qs, u"Flo"_qs, u"Gus"_qs, u"Hal"_qs};
}

void clickItem(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Clicked, its text selected as the click leaves it, then typed over.
void typeInto(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTRY_COMPARE(box->selectedText(), box->text());
    QTest::keyClicks(box, text);
}
} // namespace

class TestFrmCalcutta : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windowink::useTheProgramsFace(); }

    // At its real size, during an auction with every frame filled: no text is cut, nothing
    // hides anything, the design faces only.
    void showsItsTextsWhole() {
        Registered f(eight());
        HallRecord& h = f.c.myhall;
        h.Hall = u"Corner Pocket Billiards Lounge"_qs;
        TourRecord& r = f.c.mytour;
        // (A name as long as its field would not fit the payout table's caption.)
        r.TourName = u"Spring Open"_qs;
        r.TourState = 2;
        r.CalcOwner(1) = u"Maximilian Worthington"_qs;
        r.Wager(1) = 99999;
        r.CalcPrize(1) = 99999;
        r.BenefKind = 1;
        r.BenefName = u"Saint Jude Children Hospitals"_qs;
        r.CalcOrganizer = u"Wednesday Night League Office"_qs;
        r.CalcStamp = u"B-1234567890"_qs;
        FrmCalcutta w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.auction().chooseCompetitor(0);
        QCOMPARE(w.size(), twips::size(FrmCalcutta::WidthTwips, FrmCalcutta::HeightTwips));
        const QStringList misfits = windowink::misfits(&w) + tabway::outOfOrder(&w);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        QCOMPARE(w.windowTitle(), u"Marovex / Calcutta manager"_qs);
        QCOMPARE(w.lblStatus()->text(), u"Tournament ended.  Currently displaying final results."_qs);
        QCOMPARE(w.header().at(0),
                 u"Corner Pocket Billiards Lounge Spring Open 9 Ball Billiard Tournament"_qs);
        QCOMPARE(w.header().at(1), u"Draw: 05 March 2008 / 07:30 PM"_qs);
        QVERIFY(w.txtCharity(0)->isVisible());
    }

    // The auction with the mouse and the keys: a competitor chosen, a buyer and an amount typed,
    // registered; the list, the registration list and the summary follow.
    void anAuction() {
        Registered f(eight());
        f.c.app.soundOff = false;
        FrmCalcutta w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.lstPLR()->count(), 8);
        QVERIFY(w.lblAlias()->text().isEmpty());
        // Nothing chosen: the name box refuses the press.
        QTest::mouseClick(w.txtWager(Auction::NameBox), Qt::LeftButton);
        QCOMPARE(f.t.messages.texts(),
                 QStringList{u"You must first select a competitor from the above listing."_qs});
        f.t.messages.clear();
        clickItem(w.lstPLR(), 1);
        QTRY_COMPARE(w.lblAlias()->text(), u"Now auctionning: Bob"_qs);
        QCOMPARE(w.lblWager(1)->text(), u"Full Name 2"_qs);
        QCOMPARE(f.t.sound.played().size(), 1);
        typeInto(w.txtWager(Auction::NameBox), u"JOE buyer"_qs);
        typeInto(w.txtWager(Auction::WagerBox), u"15a0"_qs);
        QCOMPARE(f.t.messages.texts(), QStringList{u"Only Digits are accepted in this field."_qs});
        QTest::mouseClick(w.optPaid()->option(1), Qt::LeftButton);
        QTRY_VERIFY(w.Command8()->isEnabled());
        QTest::mouseClick(w.Command6(), Qt::LeftButton);
        QTRY_COMPARE(w.lblAlias()->text(), u"SOLD: Bob"_qs);
        QCOMPARE(w.txtWager(Auction::NameBox)->text(), u"Joe Buyer"_qs);
        QCOMPARE(w.txtWager(Auction::WagerBox)->text(), u"150.00"_qs);
        QVERIFY(w.lstPLR()->item(1)->text().endsWith(u"Joe Buyer             150.00"_qs));
        QCOMPARE(w.lblCurCalc()->text(), u"150.00"_qs);
        QCOMPARE(w.txtDcent(0)->text(), u"150.00"_qs);
        QCOMPARE(f.c.mytour.Wager(2), 150.0);
        QCOMPARE(f.c.mytour.WagerPaid(2), qint16(-1));
        // The help of the wager card.
        QTest::mouseClick(w.imaHelp(3), Qt::LeftButton);
        QVERIFY(f.t.messages.texts().last().startsWith(u"Enter individual wager information"_qs));
    }

    // The buyer's name is capitalised as it is left, also when the program takes the focus
    // from it behind a message box or while the window is inactive: it is registered so.
    void theNameIsLeftHoweverTheFocusGoes_data() {
        QTest::addColumn<std::function<void(FrmCalcutta&, ScriptedMessages&)>>("sold");
        using Register = std::function<void(FrmCalcutta&, ScriptedMessages&)>;
        QTest::newRow("by a click") << Register([](FrmCalcutta& w, ScriptedMessages&) {
            QTest::mouseClick(w.Command6(), Qt::LeftButton);
        });
        QTest::newRow("behind a message box") << Register([](FrmCalcutta& w, ScriptedMessages& told) {
            FocusTakingMessages messages(told);
            messages.whileShown = [&w] { w.Command6()->click(); };
            messages.show(u"A message"_qs, 0, QString());
        });
        QTest::newRow("while the window is inactive") << Register([](FrmCalcutta& w, ScriptedMessages&) {
            QWidget other(&w, Qt::Window); // a window the modal manager does not block
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            w.Command6()->click();
        });
    }
    void theNameIsLeftHoweverTheFocusGoes() {
        QFETCH(std::function<void(FrmCalcutta&, ScriptedMessages&)>, sold);
        Registered f(eight());
        FrmCalcutta w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickItem(w.lstPLR(), 1);
        QTRY_COMPARE(w.lblAlias()->text(), u"Now auctionning: Bob"_qs);
        typeInto(w.txtWager(Auction::WagerBox), u"150"_qs);
        typeInto(w.txtWager(Auction::NameBox), u"mary jones"_qs);
        QVERIFY(w.txtWager(Auction::NameBox)->hasFocus());
        ScriptedMessages told;
        sold(w, told);
        QTRY_COMPARE(w.lblAlias()->text(), u"SOLD: Bob"_qs);
        QCOMPARE(w.txtWager(Auction::NameBox)->text(), u"Mary Jones"_qs);
        QVERIFY(w.lstPLR()->item(1)->text().contains(u"Mary Jones"_qs));
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // Closing with a pending card asks for it; a close the card's checks refuse keeps the
    // window open; the Calcutta is saved with the tournament when it closes.
    void closingRules() {
        Registered f;
        FrmCalcutta w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        clickItem(w.lstPLR(), 0);
        QTRY_COMPARE(w.auction().AuctionIndex, 0);
        typeInto(w.txtWager(Auction::NameBox), u"joe"_qs);
        f.t.messages.clear();
        f.t.messages.answerNext(Msg::Yes);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(f.t.messages.texts().size(), 2);
        QVERIFY(f.t.messages.texts().at(1).startsWith(u"You must supply the wager's AMOUNT"_qs));
        f.t.messages.answerNext(Msg::No);
        QVERIFY(w.close());
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(f.c.dataPath + u"Spring.tor"_qs));
        QVERIFY(f.c.mytour.CalcOwner(1).isEmpty());
    }

    // A refused save left without saving from the report button: the window closes once, asks
    // nothing more, saves nothing, and the program's closing flag stays down.
    void leavingWithoutSaving() {
        Registered f;
        f.c.mytour.BenefKind = 1; // "Other", no beneficiary named
        FrmCalcutta w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.txtCharity(0)->isVisible());
        f.t.messages.answerNext(Msg::Cancel);
        f.t.messages.answerNext(Msg::Yes);
        QTest::mouseClick(w.cmdCalcutta(), Qt::LeftButton);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(f.t.messages.texts().size(), 2);
        QVERIFY(f.t.messages.texts().at(1).startsWith(u"Cannot save a Calcutta setup"_qs));
        QCOMPARE(f.t.windows.shown(u"frmPrint 7"_qs), 0);
        QVERIFY(!QFile::exists(f.c.dataPath + u"Spring.tor"_qs));
        QVERIFY(!f.c.closing);
    }

    // Without Player.plr the auction still runs from the tournament's own aliases.
    void withoutThePlayerDatabase() {
        Registered f({u"Ann"_qs, u"Bob"_qs}, false);
        FrmCalcutta w;
        QCOMPARE(f.t.messages.texts().size(), 1);
        QVERIFY(f.t.messages.texts().first().contains(u"Player.plr"_qs));
        QCOMPARE(w.lstPLR()->count(), 2);
        QVERIFY(w.lstPLR()->item(1)->text().startsWith(u"Bob     (F)"_qs));
        QVERIFY(w.auction().chooseCompetitor(1));
        QCOMPARE(w.lblAlias()->text(), u"Now auctionning: Bob"_qs);
        QVERIFY(!QFile::exists(f.c.dataPath + u"Player.plr"_qs));
    }
};

QTEST_MAIN(TestFrmCalcutta)
#include "tst_frmcalcutta.moc"
