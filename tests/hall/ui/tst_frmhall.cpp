#include "app/ui/Forms.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "hall/CountryLists.h"
#include "hall/HallForm.h"
#include "hall/ui/FrmHall.h"
#include "hall/ui/HallDefaultsPanel.h"
#include "hall/ui/HallDetailsPanel.h"
#include "hall/HallLogo.h"
#include "hall/PayoutSimulation.h"
#include "hall/ui/HallLogoPanel.h"
#include "hall/ui/HallPayoutPanel.h"
#include "hall/ui/PayoutGridEditor.h"
#include "hall/ui/PayoutSimPanel.h"
#include "platform/ui/FitLabel.h"
#include "web/WebKeys.h"
#include "web/ui/FrmAccess.h"
#include "web/ui/FrmUpload.h"
#include "platform/Twips.h"
#include "support/Bytes.h"
#include "support/WindowInk.h"
#include "support/TabWay.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/HelpIcon.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/NumberBox.h"
#include "platform/ui/OptionGroup.h"
#include "records/HallCommands.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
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
#include <QScrollBar>
#include <QToolButton>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace hallform;

namespace {
// Runs `act` once a modal window of type W is up (the hall window, or one over it).
template <class W>
void whenUp(QObject* owner, std::function<void(W*)> act) {
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
}

// Runs `act` on the hall window once it is up, modal.
void whenHallWindowUp(QObject* owner, std::function<void(FrmHall*)> act) {
    whenUp<FrmHall>(owner, [act](FrmHall* w) {
        act(w);
        // A failed check inside `act` leaves the window up: close it so the test cannot hang.
        QTimer::singleShot(3000, w, [w] {
            if (!w->isVisible()) return;
            ctx().closing = true;
            w->close();
        });
    });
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

// A picture file of `size` pixels in the test folder.
QString picture(const QString& dir, const QString& name, QSize size) {
    const QString path = dir + u'/' + name;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    if (!image.save(path)) return {};
    return path;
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
            QCOMPARE(w->details()->txtInfo(WebBox)->text(), u"http://"_qs); // the first-run value
            QVERIFY(w->details()->txtInfo(InfoUrlBox)->text().startsWith(u"http"_qs));
            QCOMPARE(w->details()->cmbCountry()->listIndex(), 0);
            QVERIFY(!w->details()->txtInfo(StateBox)->isHidden());
            QVERIFY(w->details()->cmbState()->isHidden() && w->details()->cmbProvince()->isHidden());
            typeInto(w, w->details()->txtInfo(HallBox), u"saint-jean billiards"_qs);
            QCOMPARE(w->details()->txtInfo(HallBox)->text(), u"Saint-Jean Billiards"_qs);
            w->cmdHallCancel()->click();
            refusedBlank = w->isVisible();
            typeInto(w, w->details()->txtInfo(StreetBox), u"12 rue du quai"_qs);
            typeInto(w, w->details()->txtInfo(CityBox), u"lyon"_qs);
            w->details()->cmbCountry()->setListIndex(72); // France
            typeInto(w, w->details()->txtInfo(StateBox), u" Rhone "_qs);
            typeInto(w, w->details()->txtInfo(PostalBox), u"f69002"_qs);
            typeInto(w, w->details()->txtInfo(AreaBox), u"4x7"_qs);
            w->details()->txtInfo(AreaBox)->setFocus();
            QTest::keyClick(w->details()->txtInfo(AreaBox), Qt::Key_Backspace); // refused
            typeInto(w, w->details()->txtInfo(PhoneBox), u"555-0100"_qs);
            typeInto(w, w->details()->txtInfo(ExtBox), u"1b2"_qs);
            typeInto(w, w->details()->txtInfo(EmailBox), u"desk@example.com"_qs);
            typeInto(w, w->details()->txtInfo(Line1Box), u"  Open late  "_qs);
            typeInto(w, w->defaults()->txtADD(0), u" BCA rules "_qs);
            w->defaults()->txtOF(5)->setText(u"9"_qs);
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
    // A click on a help icon shows its own help, the publishing address in it where it has
    // one; icon 4 is never shown.
    void helpIconsShowTheirHelp() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c);
        Forms forms;
        QStringList shown;
        QStringList expected;
        whenHallWindowUp(this, [&](FrmHall* w) {
            const QString infoUrl = c.myhall.InfoUrl.text();
            QVERIFY(w->imaHelp(4)->isHidden());
            for (int i = 0; i <= 9; ++i) {
                if (i == 4) continue;
                QWidget* icon = w->imaHelp(i);
                QVERIFY2(icon->isVisibleTo(w), qPrintable(icon->objectName()));
                QCOMPARE(icon->objectName(), u"imaHelp%1"_qs.arg(i));
                QCOMPARE(icon->size(), twips::size(240, 240));
                QTest::mouseClick(icon, Qt::LeftButton);
                expected << helpText(i, infoUrl);
            }
            shown = t.messages.texts();
            w->close();
        });
        forms.showHall();
        QCOMPARE(expected.size(), 9);
        QCOMPARE(shown, expected);
    }

    // A key that types several characters at once (a composed key) goes through each box's
    // rule whole: the digits-only boxes refuse it for one letter (the payout cells with their
    // message), the postal code takes it in capitals.
    void keysOfSeveralCharacters_data() {
        using Box = std::function<QLineEdit*(FrmHall*)>;
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("messages");
        const auto identity = [](int i) {
            return Box([i](FrmHall* w) -> QLineEdit* { return w->details()->txtInfo(i); });
        };
        const Box cell = [](FrmHall* w) -> QLineEdit* {
            PayoutGridEditor* g = w->payout()->grid();
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(2, 3).center());
            return g->txtTop();
        };
        QTest::newRow("area, digits") << identity(AreaBox) << u"51"_qs << u"51"_qs << 0;
        QTest::newRow("area, a letter") << identity(AreaBox) << u"5a"_qs << QString() << 0;
        QTest::newRow("extension, a letter first") << identity(ExtBox) << u"x1"_qs << QString() << 0;
        QTest::newRow("postal in capitals") << identity(PostalBox) << u"h2"_qs << u"H2"_qs << 0;
        QTest::newRow("city as typed") << identity(CityBox) << u"l2"_qs << u"l2"_qs << 0;
        QTest::newRow("payout cell, digits") << cell << u"12"_qs << u"12"_qs << 0;
        QTest::newRow("payout cell, a letter") << cell << u"1x"_qs << QString() << 1;
    }
    void keysOfSeveralCharacters() {
        QFETCH(std::function<QLineEdit*(FrmHall*)>, box);
        QFETCH(QString, keyText);
        QFETCH(QString, text);
        QFETCH(int, messages);
        TestContext t;
        AppContext& c = t.app();
        writeHall(c);
        Forms forms;
        QString shown;
        qsizetype told = -1;
        whenHallWindowUp(this, [&](FrmHall* w) {
            QLineEdit* b = box(w);
            QVERIFY(b->isVisible());
            b->clear();
            b->setFocus();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, keyText);
            QApplication::sendEvent(b, &key);
            shown = b->text();
            told = t.messages.texts().size();
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QCOMPARE(shown, text);
        QCOMPARE(told, qsizetype(messages));
    }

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
            QCOMPARE(w->details()->cmbCountry()->currentText(), country);
            for (const char* name : {"cmbState", "cmbProvince", "txtInfo3"})
                QCOMPARE(!w->findChild<QWidget*>(QString::fromLatin1(name))->isHidden(),
                         shown == QLatin1String(name));
            opened = shown == u"cmbState"_qs ? w->details()->cmbState()->currentText()
                     : shown == u"cmbProvince"_qs ? w->details()->cmbProvince()->currentText()
                                                  : w->details()->txtInfo(StateBox)->text();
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
            PayoutGridEditor* g = w->payout()->grid();
            QVERIFY(!w->payout()->marked(0) && !w->payout()->marked(1));
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(2, 3).center());
            QVERIFY(g->txtTop()->isVisible());
            QTest::keyClicks(g->txtTop(), u"9x9.44"_qs); // x refused with its message
            QTest::keyClick(g->txtTop(), Qt::Key_Return);
            QVERIFY(!g->txtTop()->isVisible());
            QCOMPARE(c.myhall.dbltable(2, 3), 99.4);
            QVERIFY(g->lblCP(1)->text().endsWith(u'%'));
            QVERIFY(w->payout()->marked(1));
            QCOMPARE(w->payout()->optSinDbl()->option(1)->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
            // A bound typed out of order shows the marker.
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(1, 2).center());
            QTest::keyClicks(g->txtPlay(), u"100"_qs);
            QTest::keyClick(g->txtPlay(), Qt::Key_Escape);
            QCOMPARE(c.myhall.dbltable(1, 2), 64.0);
            QVERIFY(!g->Label6()->isHidden());
            w->close();
            blocked = w->isVisible();
            t.messages.answerNext(Msg::Yes);
            w->payout()->Command5()->click();
            QVERIFY(!w->payout()->marked(1));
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
            QVERIFY(w->details()->txtInfo(HallBox)->hasFocus());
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

    // Yes to the exit question with a blank name ends the program through its closing, which
    // saves the open tournament with the hall as last saved, not with the blank name.
    void exitSavesTheTournamentWithTheSavedHall() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c);
        Forms forms;
        forms.pool().show();
        const QString tourFile = c.dataPath + u"Friday.tor"_qs;
        setTourFile(tourFile, u"Friday"_qs);
        c.mytour.TourName = u"Friday 9-ball"_qs;
        c.records.autoSave = true;
        QObject scope;
        bool cameBack = false;
        whenHallWindowUp(&scope, [&](FrmHall* w) {
            w->details()->txtInfo(HallBox)->setText(QString());
            w->defaults()->txtOF(0)->setText(u"9"_qs); // taken into the hall at once, not saved
            t.messages.answerNext(Msg::Cancel);
            t.messages.answerNext(Msg::Yes);
            t.messages.answerNext(Msg::Yes); // "... has been saved, exit Marovex?"
            w->cmdHallCancel()->click();
            // A refused closing brings the hall window back.
            whenHallWindowUp(&scope, [&](FrmHall* again) {
                cameBack = true;
                ctx().closing = true;
                again->close();
            });
        });
        forms.showHall();
        QVERIFY(!cameBack);
        QCOMPARE(t.messages.texts(),
                 (QStringList{saveMessage(SaveCheck::Required), exitQuestion(),
                              u"Friday 9-ball tournament has been saved, exit Marovex?"_qs}));
        QVERIFY(c.closing);
        QVERIFY(!forms.pool().isVisible());
        TourRecord saved;
        QVERIFY(tourfile::read(tourFile, saved, nullptr));
        QCOMPARE(saved.TourName.text(), u"Friday 9-ball"_qs);
        QCOMPARE(c.myhall.Hall.text(), u"Corner Pocket"_qs);
        QCOMPARE(c.myhall.Race(1), qint16(2));
    }

    // A hall file that cannot be written: its message, then the window closes as after a good
    // save; the run goes on with the values (the main window shows them, the next opening
    // shows them) and the file keeps what it held.
    void aHallFileThatCannotBeWrittenStillCloses_data() {
        QTest::addColumn<std::function<void(const QString& dataPath)>>("block");
        QTest::addColumn<QString>("message");
        const QString readOnly = u"Not able to save Hall, please verify that the file %1 is not "
                                 "read-only and retry."_qs;
        QTest::newRow("a read-only file")
            << std::function<void(const QString&)>([](const QString& data) {
                   QVERIFY(QFile::setPermissions(data + u"LocHall.hal"_qs,
                                                 QFileDevice::ReadOwner | QFileDevice::ReadGroup));
               })
            << readOnly;
        QTest::newRow("a file in the Data folder's place")
            << std::function<void(const QString&)>([](const QString& data) {
                   QVERIFY(QDir(data).removeRecursively());
                   QFile blocker(data.chopped(1));
                   QVERIFY(blocker.open(QIODevice::WriteOnly));
               })
            << readOnly;
        QTest::newRow("a folder in the file's place")
            << std::function<void(const QString&)>([](const QString& data) {
                   QVERIFY(QFile::remove(data + u"LocHall.hal"_qs));
                   QVERIFY(QDir(data).mkdir(u"LocHall.hal"_qs));
               })
            << u"Not able to save Hall: %1 is a folder, not a file.  Please move it out of the "
               "way and retry."_qs;
    }
    void aHallFileThatCannotBeWrittenStillCloses() {
        QFETCH(std::function<void(const QString&)>, block);
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) {
            h.Country = u"United States"_qs;
            h.State = u"Texas"_qs;
        });
        const QByteArray before = readAll(hallFilePath());
        Forms forms;
        whenHallWindowUp(this, [&](FrmHall* w) {
            block(c.dataPath);
            w->details()->txtInfo(HallBox)->setText(u"Elsewhere"_qs);
            w->cmdHallCancel()->click();
        });
        forms.showHall();
        QFETCH(QString, message);
        QCOMPARE(t.messages.texts(),
                 QStringList{message.arg(QDir::toNativeSeparators(hallFilePath()))});
        QCOMPARE(forms.pool().identity()->lblHID(0)->text(), u"Elsewhere"_qs);
        QCOMPARE(readAll(hallFilePath()), QFileInfo(hallFilePath()).isFile() ? before : QByteArray());

        QString shown;
        whenHallWindowUp(this, [&](FrmHall* w) {
            shown = w->details()->txtInfo(HallBox)->text();
            w->cmdHallCancel()->click();
        });
        forms.showHall();
        QCOMPARE(shown, u"Elsewhere"_qs);
        QCOMPARE(c.myhall.Hall.text(), u"Elsewhere"_qs);
        QFile::setPermissions(hallFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
            shown << w->defaults()->txtOF(0)->text() << w->defaults()->txtOF(1)->text() << w->payout()->txtPerP()->text()
                  << w->payout()->grid()->lblCP(0)->text();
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

    // The simulation: on, the matching range's amounts on the grid; the players, the fee, the
    // prize percentage and "All range" recompute; the grid takes no clicks and the reset is off;
    // switching the kind ends it. An unbalanced kind refuses it. The table is only read.
    void payoutSimulation() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) { h.Country = u"Atlantis"_qs; h.State = u"North"_qs; });
        const PayoutTable table = c.myhall.dbltable;
        Forms forms;
        whenHallWindowUp(this, [&](FrmHall* w) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            PayoutSimPanel* sim = w->payout()->fraSim();
            PayoutGridEditor* g = w->payout()->grid();
            QVERIFY(sim->isHidden());
            QTest::mouseClick(w->payout()->Command3(), Qt::LeftButton);
            QVERIFY(!sim->isHidden());
            QCOMPARE(w->payout()->Command3()->text(), u"Return to table"_qs);
            QVERIFY(!w->payout()->Command5()->isEnabled());
            QCOMPARE(sim->lblEx()->text(), u"32 players X 25.00 fee, with 50.00% to purse, + 0.00 added."_qs);
            QCOMPARE(sim->HScroll1()->minimum(), 2);
            QCOMPARE(sim->HScroll1()->maximum(), 64);
            sim->HScroll1()->setValue(33);
            QCOMPARE(sim->lblEx()->text().left(11), u"33 players "_qs);
            sim->txtSP()->setFocus();
            sim->txtSP()->selectAll();
            QTest::keyClicks(sim->txtSP(), u"1x2.5"_qs); // x refused with its message
            QTest::keyClick(sim->txtSP(), Qt::Key_Return);
            QCOMPARE(sim->txtSP()->text(), u"12.50"_qs);
            QCOMPARE(sim->lblEx()->text(), u"33 players X 12.50 fee, with 50.00% to purse, + 0.00 added."_qs);
            // Clicks on the grid open no editor while the amounts show.
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(2, 3).center());
            QVERIFY(!g->txtTop()->isVisible());
            w->payout()->txtPerP()->setFocus();
            w->payout()->txtPerP()->selectAll();
            QTest::keyClicks(w->payout()->txtPerP(), u"40"_qs);
            QTest::keyClick(w->payout()->txtPerP(), Qt::Key_Return);
            QCOMPARE(sim->lblEx()->text(), u"33 players X 12.50 fee, with 40.00% to purse, + 0.00 added."_qs);
            QTest::mouseClick(sim->Command2(), Qt::LeftButton);
            QCOMPARE(sim->lblEx()->text(), u"Showing all range payouts based on 12.50 entry fee."_qs);
            // Switching the kind ends the simulation.
            QTest::mouseClick(w->payout()->optSinDbl()->option(0), Qt::LeftButton);
            QVERIFY(sim->isHidden());
            QCOMPARE(w->payout()->Command3()->text(), u"Simulate payout"_qs);
            QVERIFY(w->payout()->Command5()->isEnabled());
            // An unbalanced single table refuses it.
            QTest::mouseClick(g->PicGrid(), Qt::LeftButton, {}, g->cellRect(2, 3).center());
            QTest::keyClicks(g->txtTop(), u"1"_qs);
            QTest::keyClick(g->txtTop(), Qt::Key_Return);
            QVERIFY(w->payout()->marked(0));
            QTest::mouseClick(w->payout()->Command3(), Qt::LeftButton);
            QVERIFY(sim->isHidden());
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        const QStringList texts = t.messages.texts();
        QCOMPARE(texts.first(), payoutsim::keyRefusal());
        QCOMPARE(texts.last(), payoutsim::unbalancedMessage(payout::SingleOffset));
        QCOMPARE(c.myhall.PrizePct, 40.0);
        PayoutTable expected = table;
        expected(12, 3) = 1; // the one cell typed; the simulation wrote nothing
        QVERIFY(c.myhall.dbltable == expected);
        QVERIFY(t.errors.reports.isEmpty());
    }

    // The grid shows what the simulation computes, cell by cell, and the table again after.
    void simulationOnTheGrid() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) { h.Country = u"Atlantis"_qs; h.State = u"North"_qs; });
        Forms forms;
        QStringList shown, after;
        whenHallWindowUp(this, [&](FrmHall* w) {
            w->payout()->Command3()->click();
            for (int row = 2; row <= 9; ++row) shown << w->payout()->gridModel().cellText(row, 6);
            w->payout()->Command3()->click();
            after << w->payout()->gridModel().cellText(2, 6);
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QCOMPARE(shown, (QStringList{u"220.00"_qs, u"84.00"_qs, u"32.00"_qs, u"20.00"_qs,
                                     u"12.00"_qs, u"10.00"_qs, QString(), QString()}));
        QCOMPARE(after, QStringList{u"55.0%"_qs});
    }

    // The logo: a picture that fits is centred, a larger one stretched after its message, both
    // saved and shown in the main window; a file that is no picture, one too large, a path the
    // record cannot keep and a cancel leave the logo as it was; the reset goes back to the
    // built-in one. A saved path that no longer loads shows the built-in logo with a message.
    void logo() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) { h.Country = u"Atlantis"_qs; h.State = u"North"_qs; });
        const QString small = picture(t.dir(), u"small.png"_qs, {100, 50});
        const QString wide = picture(t.dir(), u"wide.png"_qs, {300, 50});
        const QString huge = picture(t.dir(), u"huge.png"_qs, {9000, 4});
        const QString notPicture = t.dir() + u"/notes.jpg"_qs;
        writeFile(notPicture, "not a picture");
        const QString longPath = t.dir() + u'/' + QString(110, u'a') + u".png"_qs;
        QVERIFY(QFile::copy(small, longPath));
        Forms forms;
        HallIdentityPanel* main = forms.pool().identity();
        QList<HallModel::LogoPlacement> places;
        QList<QRect> mainPlaces;
        whenHallWindowUp(this, [&](FrmHall* w) {
            HallLogoPanel* logo = w->details()->logoSection();
            QVERIFY(logo->showsBuiltIn());
            auto choose = [&](const QString& path) {
                if (path.isEmpty()) t.fileDialog.cancelNext(); else t.fileDialog.answerNext(path);
                QTest::mouseClick(logo->imaHallLogo(), Qt::LeftButton);
                places << logo->placement();
                mainPlaces << main->imaLogo()->geometry();
            };
            choose(small);
            QCOMPARE(c.myhall.Logo.text(), small);
            QVERIFY(!c.hall.defaultLogo());
            choose(wide);
            choose(notPicture);
            choose(huge);
            choose(longPath);
            choose(QString());
            QCOMPARE(c.myhall.Logo.text(), wide);
            QCOMPARE(t.fileDialog.shown().first().request.folder, c.dataPath);
            QCOMPARE(t.fileDialog.shown().first().request.filter, halllogo::filter());
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        const HallModel::LogoPlacement centred{QRect(1170, 285, 1500, 750), false};
        const HallModel::LogoPlacement stretched{QRect(0, 0, 3840, 1320), true};
        QCOMPARE(places, (QList<HallModel::LogoPlacement>{centred, stretched, stretched, stretched,
                                                          stretched, stretched}));
        QCOMPARE(c.hall.logoPlacement().place, QRect(15, 0, 3840, 1320));
        QVERIFY(c.hall.logoPlacement().stretch);
        QCOMPARE(mainPlaces.first(), twips::rect(1185, 285, 1500, 750));
        QCOMPARE(t.messages.texts(),
                 (QStringList{halllogo::oversizeMessage(), halllogo::chooseFailedMessage(),
                              halllogo::tooLargeMessage(huge), halllogo::pathNotKeptMessage(longPath)}));
        QVERIFY(dumped(hallFilePath()).contains(u"Logo="_qs + wide));

        // The next opening: the reset.
        whenHallWindowUp(this, [&](FrmHall* w) {
            QVERIFY(!w->details()->logoSection()->showsBuiltIn());
            w->details()->logoSection()->Command1()->click();
            QVERIFY(w->details()->logoSection()->showsBuiltIn());
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QVERIFY(c.hall.defaultLogo());
        QVERIFY(c.hall.logo().isNull());
        QVERIFY(dumped(hallFilePath()).contains(u"Logo="_qs));

        // A saved path that is gone.
        c.myhall.Logo = t.dir() + u"/gone.png"_qs;
        QVERIFY(SaveHall());
        t.messages.clear();
        whenHallWindowUp(this, [&](FrmHall* w) {
            QVERIFY(w->details()->logoSection()->showsBuiltIn());
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QCOMPARE(t.messages.texts(), QStringList{halllogo::loadFailedMessage(t.dir() + u"/gone.png"_qs)});
        QCOMPARE(c.myhall.Logo.text(), t.dir() + u"/gone.png"_qs);
        QVERIFY(t.errors.reports.isEmpty());
    }

    // The e-mail registration option, the test links (http and https only), the hidden switch
    // of the base address and the hall page link.
    void webSettings() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) {
            h.Country = u"Atlantis"_qs;
            h.State = u"North"_qs;
            h.Email = QString();
            h.InfoUrl = u"https://pub.example.org/site/"_qs;
            h.WebUser = u"corner"_qs;
        });
        Forms forms;
        QList<bool> registration;
        QList<bool> baseEnabled;
        whenHallWindowUp(this, [&](FrmHall* w) {
            w->details()->Check2()->click(); // no address: refused
            registration << w->details()->Check2()->isChecked() << (c.myhall.EmailReg == 1);
            w->details()->txtInfo(EmailBox)->setText(u"desk@example.com"_qs);
            w->details()->Check2()->click();
            registration << (c.myhall.EmailReg == 1) << c.players.registrationCard().ImaMRVisible;
            w->details()->Check2()->click();
            registration << (c.myhall.EmailReg == 1) << c.players.registrationCard().ImaMRVisible;
            for (const QString& typed : {u"www.example.com/club"_qs, u"javascript:alert(1)"_qs,
                                         u"file:///etc/passwd"_qs, u"   "_qs}) {
                w->details()->txtInfo(WebBox)->setText(typed);
                w->details()->imaLink(0)->click();
            }
            QTest::mouseDClick(w->details()->lblidhall10(), Qt::LeftButton);
            baseEnabled << w->details()->txtInfo(InfoUrlBox)->isEnabled();
            QTest::mouseDClick(w->details()->lblidhall10(), Qt::LeftButton);
            baseEnabled << w->details()->txtInfo(InfoUrlBox)->isEnabled();
            w->details()->imaLink(1)->click();
            QTest::mouseClick(w->WebLink(), Qt::LeftButton); // never published
            c.myhall.Published = -1;
            QTest::mouseClick(w->WebLink(), Qt::LeftButton);
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QCOMPARE(registration, (QList<bool>{false, false, true, true, false, false}));
        QCOMPARE(baseEnabled, (QList<bool>{true, false}));
        QCOMPARE(t.shell.opened(),
                 (QList<QUrl>{QUrl(u"http://www.example.com/club"_qs),
                              QUrl(u"https://pub.example.org/site/"_qs),
                              QUrl(u"https://pub.example.org/site/index.php?phall=corner"_qs)}));
        const QStringList texts = t.messages.texts();
        QCOMPARE(texts.size(), 4);
        QVERIFY(texts[0].startsWith(u"You must enter a valid email address prior to setting this option."_qs));
        QVERIFY(texts[1].startsWith(u"\"javascript:alert(1)\" is not a web address."_qs));
        QVERIFY(texts[2].startsWith(u"\"file:///etc/passwd\" is not a web address."_qs));
        QCOMPARE(texts[3], u"You must upload your Hall information to activate this hyperlink.  To do so, hit \"Publish/Update Web info\"."_qs);
    }

    // A double click in a box opens the real web keys window, its boxes empty whatever is
    // stored; registering keys closes the base address again.
    void doubleClickOpensTheWebKeys() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) { h.Country = u"Atlantis"_qs; h.State = u"North"_qs; });
        const QString keys = c.appPath + webkeys::LiveFileName;
        QCOMPARE(webkeys::write(keys, webkeys::registered(u"usr"_qs, u"pw"_qs, u"db.example:3307"_qs, u"dbn"_qs)),
                 RecordFile::Save::Ok);
        Forms forms;
        QStringList shownKeys;
        bool baseAfter = true;
        whenHallWindowUp(this, [&](FrmHall* w) {
            QTest::mouseDClick(w->details()->lblidhall10(), Qt::LeftButton);
            QVERIFY(w->details()->txtInfo(InfoUrlBox)->isEnabled());
            whenUp<FrmAccess>(this, [&](FrmAccess* a) {
                for (int i = 0; i < 4; ++i) shownKeys << a->txtKey(i)->text();
                a->txtKey(0)->setText(u"newusr"_qs);
                a->txtKey(1)->setText(u"newpw"_qs);
                a->txtKey(2)->setText(u"db.example:3307"_qs);
                a->txtKey(3)->setText(u"dbn"_qs);
                a->Command1()->click();
            });
            QTest::mouseDClick(w->details()->txtInfo(HallBox), Qt::LeftButton);
            QTRY_VERIFY(!w->details()->txtInfo(InfoUrlBox)->isEnabled());
            baseAfter = w->details()->txtInfo(InfoUrlBox)->isEnabled();
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QCOMPARE(shownKeys, (QStringList{QString(), QString(), QString(), QString()}));
        QVERIFY(!baseAfter);
        WebKeysRecord k;
        QCOMPARE(webkeys::read(keys, k), webkeys::Read::Ok);
        QCOMPARE(k.User.text(), u"newusr"_qs);
    }

    // The upload button saves first (a refused save opens nothing), then shows the publishing
    // window for the hall; after a run that published, the link shows the hall's page.
    void uploadSavesThenPublishes() {
        TestContext t;
        AppContext& c = t.app();
        writeHall(c, [](HallRecord& h) {
            h.Country = u"France"_qs;
            h.State = u"North"_qs;
            h.InfoUrl = u"https://pub.example.org/"_qs;
        });
        Forms forms;
        QStringList opened;
        connect(&forms, &Forms::opened, this, [&](const QString& name) { opened << name; });
        QString linkBefore, linkAfter;
        whenHallWindowUp(this, [&](FrmHall* w) {
            w->details()->txtInfo(StreetBox)->setText(QString());
            w->cmdUpHall()->click(); // refused: the street is required
            w->details()->txtInfo(StreetBox)->setText(u"1 Main"_qs);
            linkBefore = w->WebLink()->text();
            whenUp<FrmUpload>(this, [&](FrmUpload* u) {
                // As a run that published the hall leaves the record.
                c.myhall.Published = -1;
                c.myhall.WebUser = u"corner"_qs;
                u->reject();
            });
            w->cmdUpHall()->click();
            linkAfter = w->WebLink()->text();
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QCOMPARE(opened, (QStringList{u"frmHall"_qs, u"frmUpload 2"_qs}));
        QCOMPARE(t.messages.texts().first(), saveMessage(SaveCheck::Required));
        QCOMPARE(linkBefore, u"Access your Info on the Web using this hyperlink"_qs);
        QCOMPARE(linkAfter, u"https://pub.example.org/index.php?phall=corner"_qs);
        QVERIFY(dumped(hallFilePath()).contains(u"Street=1 Main"_qs));
    }

    // Everything shows whole and nothing covers anything, the simulation shown and the hall
    // published with a long page address.
    void fitsAtRealSize() {
        TestContext t;
        AppContext& c = t.app();
        windowink::useTheProgramsFace();
        writeHall(c, [](HallRecord& h) {
            h.Country = u"Atlantis"_qs;
            h.State = u"North"_qs;
            h.Published = -1;
            h.InfoUrl = u"https://publishing.example.org/halls/and/tournaments/"_qs;
            h.WebUser = u"cornerpocket123"_qs;
        });
        Forms forms;
        QStringList misfits;
        whenHallWindowUp(this, [&](FrmHall* w) {
            w->payout()->Command3()->click();
            misfits = windowink::misfits(w) + tabway::outOfOrder(w);
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }
};

QTEST_MAIN(TestFrmHall)
#include "tst_frmhall.moc"
