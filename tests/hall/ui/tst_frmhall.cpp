#include "app/ui/Forms.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "hall/CountryLists.h"
#include "hall/HallForm.h"
#include "hall/ui/FrmHall.h"
#include "hall/ui/PayoutGridEditor.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "records/HallCommands.h"
#include "support/TestContext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace hallform;

namespace {
// Runs `act` on the hall window once it is up, modal.
void whenHallWindowUp(QObject* owner, std::function<void(FrmHall*)> act) {
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act] {
        auto* w = qobject_cast<FrmHall*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(w);
        // A failed check inside `act` leaves the window up: close it so the test cannot hang.
        QTimer::singleShot(3000, w, [w] {
            if (!w->isVisible()) return;
            ctx().closing = true;
            w->close();
        });
    });
    poll->start();
}

// Types into a box as the user does: focus, keys, and the box left for the next one.
void typeInto(FrmHall* w, QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    w->findChild<QWidget*>(u"PicGuard"_qs)->setFocus();
}

// The hall file as recdump prints it, one field a line.
QStringList dumped(const QString& path) {
    QProcess p;
    p.start(QStringLiteral(MAROVEX_RECDUMP), {path});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
}

// A complete hall of the given country on file, with the built-in payout tables.
void writeHall(AppContext& c, const std::function<void(HallRecord&)>& edit = {}) {
    SetDefaultCalcutta();
    InitHall();
    fillHallIdentity(c.myhall);
    if (edit) edit(c.myhall);
    QVERIFY(SaveHall());
}
} // namespace

class TestFrmHall : public QObject {
    Q_OBJECT
private slots:
    // The first setup in an empty folder: the notice, the boxes' own rules while typing and
    // leaving, the refusal of a blank field, then a save whose record recdump shows.
    void firstSetupTypedAndSaved() {
        TestContext t;
        AppContext& c = t.app();
        SetDefaultCalcutta();
        InitHall();
        Forms forms;
        c.hall.beginFirstSetup();
        bool refusedBlank = false;
        whenHallWindowUp(this, [&](FrmHall* w) {
            w->activateWindow(); // focus moves only in the active window
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(w->txtInfo(WebBox)->text(), u"http://"_qs); // the first-run value
            QVERIFY(w->txtInfo(InfoUrlBox)->text().startsWith(u"http"_qs));
            QCOMPARE(w->cmbCountry()->listIndex(), 0);
            QVERIFY(!w->txtInfo(StateBox)->isHidden());
            QVERIFY(w->cmbState()->isHidden() && w->cmbProvince()->isHidden());
            typeInto(w, w->txtInfo(HallBox), u"saint-jean billiards"_qs);
            QCOMPARE(w->txtInfo(HallBox)->text(), u"Saint-Jean Billiards"_qs);
            w->cmdHallCancel()->click();
            refusedBlank = w->isVisible();
            typeInto(w, w->txtInfo(StreetBox), u"12 rue du quai"_qs);
            typeInto(w, w->txtInfo(CityBox), u"lyon"_qs);
            w->cmbCountry()->setListIndex(72); // France
            typeInto(w, w->txtInfo(StateBox), u" Rhone "_qs);
            typeInto(w, w->txtInfo(PostalBox), u"f69002"_qs);
            typeInto(w, w->txtInfo(AreaBox), u"4x7"_qs);
            w->txtInfo(AreaBox)->setFocus();
            QTest::keyClick(w->txtInfo(AreaBox), Qt::Key_Backspace); // refused
            typeInto(w, w->txtInfo(PhoneBox), u"555-0100"_qs);
            typeInto(w, w->txtInfo(ExtBox), u"1b2"_qs);
            typeInto(w, w->txtInfo(EmailBox), u"desk@example.com"_qs);
            typeInto(w, w->txtInfo(Line1Box), u"  Open late  "_qs);
            typeInto(w, w->txtADD(0), u" BCA rules "_qs);
            w->txtOF(5)->setText(u"9"_qs);
            QTest::mouseClick(w->cmdHallCancel(), Qt::LeftButton);
        });
        forms.showHall();
        QVERIFY(refusedBlank);
        QCOMPARE(t.messages.texts(),
                 (QStringList{firstSetupNotice(), saveMessage(SaveCheck::Required)}));
        QVERIFY(c.hall.hallFirstSetupDone());
        HallIdentityPanel* identity = forms.pool().identity();
        QCOMPARE(identity->lblHID(0)->text(), u"Saint-Jean Billiards"_qs);
        QCOMPARE(identity->lblHID(2)->text(), u"Lyon Rhone"_qs);
        QCOMPARE(identity->lblHID(3)->text(), u"(47)-555-0100 Ext. 12"_qs);

        const QStringList lines = dumped(hallFilePath());
        for (const QString& want :
             {u"Hall=Saint-Jean Billiards"_qs, u"Street=12 Rue Du Quai"_qs, u"City=Lyon"_qs,
              u"State=Rhone"_qs, u"Country=France"_qs, u"Postal=F69002"_qs, u"Area=47"_qs,
              u"Ext=12"_qs, u"Email=desk@example.com"_qs, u"Line1=Open late"_qs,
              u"Feature(1)=BCA rules"_qs, u"Race(6)=9"_qs, u"Web="_qs})
            QVERIFY2(lines.contains(want), qPrintable(want + u" in\n"_qs + lines.join(u'\n')));
        QVERIFY(t.errors.reports.isEmpty());
    }

    // Each country kind shows its state control and saves its state; a name cut to the
    // field's width opens on its entry again.
    void countriesAndStates_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown"); // objectName of the state control shown
        QTest::newRow("United States") << u"United States"_qs << u"Texas"_qs << u"cmbState"_qs;
        QTest::newRow("Canada") << u"Canada"_qs << u"North West Territories"_qs << u"cmbProvince"_qs;
        QTest::newRow("cut short") << u"St.Vincent & Grenadines"_qs << u"Kingstown"_qs << u"txtInfo3"_qs;
    }
    void countriesAndStates() {
        QFETCH(QString, country);
        QFETCH(QString, state);
        QFETCH(QString, shown);
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [&](HallRecord& h) {
            h.Country = country;
            h.State = state;
        });
        Forms forms;
        QString opened;
        whenHallWindowUp(this, [&](FrmHall* w) {
            QCOMPARE(w->cmbCountry()->currentText(), country);
            for (const char* name : {"cmbState", "cmbProvince", "txtInfo3"})
                QCOMPARE(!w->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(),
                         shown == QLatin1String(name));
            opened = shown == u"cmbState"_qs ? w->cmbState()->currentText()
                     : shown == u"cmbProvince"_qs ? w->cmbProvince()->currentText()
                                                  : w->txtInfo(StateBox)->text();
            w->close();
        });
        forms.showHall();
        QCOMPARE(opened, state);
        QCOMPARE(c.myhall.Country.text(), country.left(20));
        QCOMPARE(c.myhall.State.text(), state.left(20));
        QVERIFY(t.messages.texts().isEmpty());
    }

    // Cells typed into the grid, an unbalanced column that blocks the save, the reset.
    void unbalancedTableBlocksTheSave() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) {
            h.Country = u"United States"_qs;
            h.State = u"Texas"_qs;
        });
        Forms forms;
        bool blocked = false;
        whenHallWindowUp(this, [&](FrmHall* w) {
            PayoutGridEditor* g = w->grid();
            QVERIFY(!w->marked(0) && !w->marked(1));
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(2, 3).center());
            QVERIFY(g->txtTop()->isVisible());
            QTest::keyClicks(g->txtTop(), u"9x9.44"_qs); // x refused with its message
            QTest::keyClick(g->txtTop(), Qt::Key_Return);
            QVERIFY(!g->txtTop()->isVisible());
            QCOMPARE(c.myhall.dbltable(2, 3), 99.4);
            QVERIFY(g->lblCP(1)->text().endsWith(u'%'));
            QVERIFY(w->marked(1));
            QCOMPARE(w->optSinDbl()->option(1)->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
            // A bound typed out of order shows the marker.
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(1, 2).center());
            QTest::keyClicks(g->txtPlay(), u"100"_qs);
            QTest::keyClick(g->txtPlay(), Qt::Key_Escape);
            QCOMPARE(c.myhall.dbltable(1, 2), 64.0);
            QVERIFY(!g->Label6()->isHidden());
            w->close();
            blocked = w->isVisible();
            t.messages.answerNext(Msg::Yes);
            w->Command5()->click();
            QVERIFY(!w->marked(1));
            QVERIFY(g->Label6()->isHidden());
            w->close();
        });
        forms.showHall();
        QVERIFY(blocked);
        QCOMPARE(t.messages.texts(),
                 (QStringList{u"Only Digits and the decimal separator are accepted in this field."_qs,
                              saveMessage(SaveCheck::DoubleUnbalanced),
                              u"Reset current double table as per Marovex default?"_qs}));
        QVERIFY(t.errors.reports.isEmpty());
    }

    // Cancel on a refusal asks whether to end; Yes ends through the program's closing, which
    // asks about the tournament, instead of stopping the process on the spot.
    void exitEndsThroughTheProgramsClosing() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) { h.Country = u"Atlantis"_qs; });
        Forms forms;
        forms.pool().show();
        whenHallWindowUp(this, [&](FrmHall* w) {
            t.messages.answerNext(Msg::Cancel);
            t.messages.answerNext(Msg::No);
            w->close();
            QVERIFY(w->isVisible());
            QVERIFY(w->txtInfo(HallBox)->hasFocus());
            t.messages.answerNext(Msg::Cancel);
            t.messages.answerNext(Msg::Yes);
            w->close();
        });
        forms.showHall();
        const QStringList texts = t.messages.texts();
        QCOMPARE(texts.mid(0, 4), (QStringList{saveMessage(SaveCheck::Required), exitQuestion(),
                                               saveMessage(SaveCheck::Required), exitQuestion()}));
        QVERIFY(texts.size() > 4); // the program's own exit question
        QVERIFY(c.closing);
        QVERIFY(!forms.pool().isVisible());
        QCOMPARE(t.programEnd.calls, 0);
    }

    // A hall file that cannot be written: its message, and the window stays open with what
    // was typed.
    void aFailedWriteKeepsTheWindowOpen() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) {
            h.Country = u"United States"_qs;
            h.State = u"Texas"_qs;
        });
        Forms forms;
        bool open = false;
        QString kept;
        whenHallWindowUp(this, [&](FrmHall* w) {
            QVERIFY(QDir(c.dataPath).removeRecursively());
            QFile blocker(c.dataPath.chopped(1));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            w->txtInfo(HallBox)->setText(u"Elsewhere"_qs);
            QVERIFY(!w->HallSave());
            w->close();
            open = w->isVisible();
            kept = w->txtInfo(HallBox)->text();
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QVERIFY(open);
        QCOMPARE(kept, u"Elsewhere"_qs);
        QCOMPARE(forms.pool().identity()->lblHID(0)->text(), u"Corner Pocket"_qs);
        QVERIFY(t.messages.texts().value(0).startsWith(u"Not able to save Hall"_qs));
    }

    // Values out of range in the file (the loader brings them into range) open as they are.
    void outOfRangeValuesOpen() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) {
            h.Race(1) = -3;
            h.Race(2) = 40;
            h.dbltable(2, 2) = 1e300;
            h.PrizePct = 5.5;
        });
        Forms forms;
        QStringList shown;
        whenHallWindowUp(this, [&](FrmHall* w) {
            shown << w->txtOF(0)->text() << w->txtOF(1)->text() << w->txtPerP()->text()
                  << w->grid()->lblCP(0)->text();
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        // What the loader made of the races, shown as held; a stored race below 1 as 0.
        const auto race = [&](int i) { return QString::number(qMax(0, int(c.myhall.Race(i)))); };
        QCOMPARE(shown.mid(0, 3), (QStringList{race(1), race(2), u"05.50"_qs}));
        QVERIFY(t.errors.reports.isEmpty());
    }

    // At its real size every caption, button and option shows its text whole.
    void textsFitAtRealSize() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c);
        Forms forms;
        QStringList cut;
        whenHallWindowUp(this, [&](FrmHall* w) {
            QCOMPARE(w->size(), QSize(790, 531));
            for (QLabel* l : w->findChildren<QLabel*>()) {
                if (l->isHidden() || l->text().isEmpty()) continue;
                const QRect need = l->fontMetrics().boundingRect(
                    l->contentsRect(), int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                    l->text());
                if (need.width() > l->contentsRect().width() || need.height() > l->contentsRect().height())
                    cut << l->text();
            }
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (b->isHidden() || b->text().size() < 2) continue;
                if (b->sizeHint().width() > b->width())
                    cut << u"%1 (%2 > %3)"_qs.arg(b->text()).arg(b->sizeHint().width()).arg(b->width());
            }
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u" | "_qs)));
    }
};

QTEST_MAIN(TestFrmHall)
#include "tst_frmhall.moc"
