/*
 * Runs the setup window's commands in a fresh TestContext and checks what the user was asked,
 * which windows were opened and, for the flyer, what the tournament record holds afterwards. The
 * context takes queued answers, and it keeps the message texts and the names of opened windows as
 * lists to compare. A case therefore completes the setup, spoils the one thing it is about, queues
 * an answer if a question is due, and only then calls the command.
 */
#include "platform/RunError.h"
#include "setup/SetupCommands.h"
#include "setup/Validation.h"
#include "support/TestContext.h"

#include <QTest>

namespace {
const QString webLinkQuestion = u"If you upload this tournament prior to printing the flyer, the "
                                "Web link will appear on your flyer.  Continue printing?"_qs;
const QString handicapMissing = u"You must answer all options before continuing.  The following "
                                "information is missing...\n\n- Handicap"_qs;
} // namespace

class TestSetupCommands : public QObject {
    Q_OBJECT
private slots:
    // The flyer asks without a web link, locks the setup first and prints only a locked one.
    void flyer_data() {
        QTest::addColumn<bool>("webLink");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("printed");
        QTest::newRow("no web link, no")
            << false << true << false << int(Msg::No) << QStringList{webLinkQuestion} << false;
        QTest::newRow("no web link, yes: locked and printed")
            << false << true << false << int(Msg::Yes) << QStringList{webLinkQuestion} << true;
        // A web link is present here, so the upload question is skipped and the queued OK answers
        // the missing-handicap message.
        QTest::newRow("incomplete: the lock refuses, nothing printed")
            << true << false << false << int(Msg::Ok) << QStringList{handicapMissing} << false;
        QTest::newRow("web link, locked already")
            << true << true << true << int(Msg::Ok) << QStringList() << true;
    }
    void flyer() {
        QFETCH(bool, webLink);
        QFETCH(bool, complete);
        QFETCH(bool, locked);
        QFETCH(int, answer);
        TestContext t;
        AppContext& c = t.app();
        t.completeSetup();
        c.setup.setShown(true); // the buttons are the shown window's
        if (!complete) c.mytour.Handicap = 0;
        if (webLink) c.mytour.WebLink = u"https://tour.example/webtour.php?tourid=SPR00001"_qs;
        if (locked) setup::setLocked(true);
        // Locking may leave messages behind, so the list is emptied to leave only what printFlyer
        // itself shows.
        t.messages.clear();
        t.messages.answerNext(answer);
        frmtour::printFlyer();
        QTEST(t.messages.texts(), "messages");
        QFETCH(bool, printed);
        QCOMPARE(t.windows.opened, printed ? QStringList{u"frmPrint 4"_qs} : QStringList());
        // One column serves for both: in the four rows the setup ends up locked exactly when the
        // flyer is printed.
        QCOMPARE(c.setup.locked(), printed);
        // The record keeps the flag as a 16-bit number, -1 for locked and 0 for not.
        QCOMPARE(c.mytour.SetupLocked, qint16(printed ? -1 : 0));
    }

    // The Calcutta manager opens only on a setup that verifies.
    void manager() {
        TestContext t;
        t.completeSetup();
        t.app().setup.setShown(true);
        // Zero means the handicap question is unanswered, which is enough to fail the
        // verification.
        t.app().mytour.Handicap = 0;
        frmtour::openCalcuttaManager();
        QCOMPARE(t.messages.texts(), QStringList{handicapMissing});
        QVERIFY(t.windows.opened.isEmpty());
        t.app().mytour.Handicap = 1;
        frmtour::openCalcuttaManager();
        QCOMPARE(t.windows.opened, QStringList{u"frmCalcutta"_qs});
    }

    // The hall window from the caption line and "Local setup"; one that fails to open is no
    // news to the user, only to the log. The player list prints on its own report.
    void hallAndPlayerList() {
        TestContext t;
        frmtour::openHallFromCaption();
        frmtour::openLocalSetup();
        t.windows.onOpen = [](const QString&) {
            throw RunError(400, u"Form already displayed; can't show modally"_qs);
        };
        // This must be set before the call; the test fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "The hall setup window did not open: Form already "
                                           "displayed; can't show modally");
        frmtour::openLocalSetup();
        // Without this the print window would fail to open too. The failed hall window still
        // counts as an attempt, which gives three frmHall entries.
        t.windows.onOpen = nullptr;
        frmtour::printPlayerList();
        QCOMPARE(t.windows.opened, (QStringList{u"frmHall"_qs, u"frmHall"_qs, u"frmHall"_qs,
                                                u"frmPrint 3"_qs}));
        QVERIFY(t.errors.reports.isEmpty());
        QVERIFY(t.messages.texts().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSetupCommands)
#include "tst_setupcommands.moc"
