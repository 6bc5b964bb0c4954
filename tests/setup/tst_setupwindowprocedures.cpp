/*
 * Tests the procedures behind the setup window over its life: loading, the caption and change
 * warnings while it is open, help, the web link, and the questions asked when it closes. Each case
 * has its own TestContext, whose message box, file dialog and shell record what reaches them, with
 * answers queued before the call. Files are real, in the context's data folder, so the tests can
 * prove that something was written, or was left untouched. The closing tests depend on order:
 * title and card state are set first, because they decide which questions appear.
 */
#include "support/Bytes.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "setup/SetupLoad.h"
#include "setup/SetupWindowProcedures.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString untitledQuestion = u"Save this new tournament setup?."_qs;

} // namespace

class TestSetupWindowProcedures : public QObject {
    Q_OBJECT
private slots:
    // Codes 0 to 4 have a wording of their own, followed by the upload time. -1 gives "N/A"
    // without the time, although the record holds one, and a code outside the range leaves the end
    // of the line empty.
    void caption_data() {
        QTest::addColumn<int>("webStatus");
        QTest::addColumn<QString>("status");
        QTest::newRow("never uploaded") << -1 << u"N/A"_qs;
        QTest::newRow("new") << 0 << u"New - 03-14-2025 19:30"_qs;
        QTest::newRow("registrations") << 1 << u"# regist. - 03-14-2025 19:30"_qs;
        QTest::newRow("cancelled") << 2 << u"Cancelled - 03-14-2025 19:30"_qs;
        QTest::newRow("in progress") << 3 << u"In progress - 03-14-2025 19:30"_qs;
        QTest::newRow("completed") << 4 << u"Completed - 03-14-2025 19:30"_qs;
        QTest::newRow("unknown") << 7 << QString();
    }
    void caption() {
        QFETCH(int, webStatus);
        TestContext t;
        AppContext& c = t.app();
        // The blanks around the name must not reach the caption.
        c.myhall.Hall = u"  Corner Pocket "_qs;
        c.hall.setIdentity(c.myhall); // the hall as loaded
        c.mytour.TourName = u"Spring Open"_qs;
        c.mytour.WebStatus = qint16(webStatus);
        c.mytour.UploadTime = u"03-14-2025 19:30"_qs;
        // The spy has to exist before SetCaption runs, or it would miss the signal.
        QSignalSpy changed(&c.setup, &SetupModel::locationChanged);
        SetCaption();
        QFETCH(QString, status);
        QCOMPARE(c.setup.locationLine(),
                 u"Corner Pocket Spring Open tournament / Last upload: "_qs + status);
        QVERIFY(!changed.isEmpty());
    }

    // The upload time is shown as stored, all of it.
    void captionKeepsTheUploadTimeAsStored() {
        TestContext t;
        t.app().mytour.WebStatus = 0;
        t.app().mytour.UploadTime = u"03-14-25"_qs;
        SetCaption();
        // The field is 16 characters wide, the length of "03-14-2025 19:30". The 8 characters
        // stored here are followed by 8 blanks, which the caption keeps.
        QVERIFY(t.app().setup.locationLine().endsWith(u"New - 03-14-25        "_qs));
    }

    void warning_data() {
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("banner");
        // State 1 with three players would normally bring up the message about a started
        // tournament; loading silences it.
        QTest::newRow("loading") << true << 1 << 3 << QString() << false;
        QTest::newRow("setup, nobody registered") << false << 0 << 0 << QString() << false;
        QTest::newRow("setup, registrations: the banner") << false << 0 << 3 << QString() << true;
        // Once the tournament has started a message takes the place of the banner, even with
        // players registered.
        QTest::newRow("in progress")
            << false << 1 << 3
            << u"Making changes once the tournament has started is a bad idea.  Please ensure "
               "that everyone gets advised."_qs
            << false;
        QTest::newRow("completed") << false << 2 << 0
                                   << u"Making changes once the tournament has ended is "
                                      "irrelevant."_qs
                                   << false;
    }
    void warning() {
        QFETCH(bool, loading);
        QFETCH(int, state);
        QFETCH(int, players);
        QFETCH(QString, message);
        TestContext t;
        AppContext& c = t.app();
        c.mytour.TourState = qint16(state);
        // Empty registrations will do, since the warning depends on how many there are and not on
        // who they are.
        for (int k = 0; k < players; ++k) c.players.addRegistration({});
        QSignalSpy shown(&c.setup, &SetupModel::adviceShown);
        c.loading = loading;
        WarnSetupChange();
        // The flag covers only the call under test and is lowered before the results are read.
        c.loading = false;
        QCOMPARE(t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(c.setup.adviceVisible(), "banner");
        // The signal must come exactly once when the banner appears, and not at all otherwise.
        QCOMPARE(shown.size(), c.setup.adviceVisible() ? 1 : 0);
    }

    void helpTexts() {
        TestContext t;
        QVERIFY(helpText(0).contains(u"registrations are entered to the tournament.  To change "
                                     "the payout values"_qs));
        // Pins the layout of the text: six line breaks, two of them in a row after "ready."
        QCOMPARE(helpText(4).count(u"\r\n"_qs), 6);
        QVERIFY(helpText(4).contains(u"ready.\r\n\r\nNew event:\t'Planned', taking registration."
                                     "\r\nRegs. status:\t"_qs));
        QVERIFY(helpText(4).endsWith(u"Completed:\t'Tournament ended', with final ranking "
                                     "results of all players."_qs));
        QVERIFY(helpText(3).endsWith(u"the Web. "_qs));
        for (int i = 0; i <= 5; ++i) {
            // Emptied on every round so that each comparison sees one message only.
            t.messages.clear();
            setup::showHelp(i);
            QCOMPARE(t.messages.texts(), QStringList{helpText(i)});
            QCOMPARE(t.messages.shown().value(0).style, int(Msg::OkOnly));
        }
        // 0 to 5 are the valid topics. One past the end gives an empty text, and showing topic -1
        // brings up no box at all.
        QVERIFY(helpText(6).isEmpty());
        t.messages.clear();
        setup::showHelp(-1);
        QVERIFY(t.messages.texts().isEmpty());
    }

    void textBlockSwitch() {
        TestContext t;
        SetupModel& f = t.app().setup;
        QSignalSpy focus(&f, &SetupModel::focusRequested);
        // Block 1 shows the footnote with its mark and asks for the focus to go there.
        setup::switchTextBlock(1);
        QVERIFY(f.footnoteVisible() && f.footnoteMarkVisible());
        // The two label colours trade places with the switch: the chosen block has 0x00404000 and
        // the other 0x00948C65.
        QCOMPARE(f.textBlockLabelColour(0), 0x00948C65u);
        QCOMPARE(f.textBlockLabelColour(1), 0x00404000u);
        QCOMPARE(focus.size(), 1);
        QCOMPARE(focus[0][0].value<SetupModel::Box>(), SetupModel::Box::Footnote);
        setup::switchTextBlock(0);
        QVERIFY(!f.footnoteVisible() && !f.footnoteMarkVisible());
        QCOMPARE(f.textBlockLabelColour(0), 0x00404000u);
        QCOMPARE(f.textBlockLabelColour(1), 0x00948C65u);
        // Still the one request from before: switching back to block 0 does not ask for the focus.
        QCOMPARE(focus.size(), 1);
    }

    // The link opens the published page only; before any upload it says so.
    void webLink_data() {
        QTest::addColumn<QString>("caption"); // the link the caption holds; none before an upload
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("message");
        const QString page = u"https://tour.example/webtour.php?tourid=SPR00001"_qs;
        // An empty caption is what brings up the message; the other rows have one, so the record's
        // link decides.
        QTest::newRow("never uploaded")
            << QString() << QString() << QString() << true;
        // The blanks in front of the stored link are dropped before it is opened.
        QTest::newRow("published") << page << u"  "_qs + page << page << false;
        QTest::newRow("plain http")
            << u"x"_qs << u"http://tour.example/t"_qs << u"http://tour.example/t"_qs << false;
        // From here on the links are refused silently: nothing is opened and no message is shown.
        // Only http and https addresses with a host get through in this table.
        QTest::newRow("a mail link is no page")
            << u"x"_qs << u"mailto:a@b.example"_qs << QString() << false;
        QTest::newRow("a local file") << u"x"_qs << u"file:///etc/passwd"_qs << QString() << false;
        QTest::newRow("a script") << u"x"_qs << u"javascript:alert(1)"_qs << QString() << false;
        // The scheme is right, but three slashes leave the host empty.
        QTest::newRow("no host") << u"x"_qs << u"http:///x"_qs << QString() << false;
    }
    void webLink() {
        QFETCH(QString, caption);
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(bool, message);
        TestContext t;
        t.app().setup.setWebLink(caption);
        t.app().mytour.WebLink = link;
        setup::openWebLink();
        // The shell records the addresses it is handed, so an empty list proves that nothing was
        // opened.
        QCOMPARE(t.shell.opened(), opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        QCOMPARE(t.messages.texts(),
                 message ? QStringList{u"You must upload the tournament before using this "
                                       "hyperlink."_qs}
                         : QStringList());
    }

    // Closing: the first save of an untitled tournament is offered; a titled one saves itself.
    void closing_data() {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("dialog"); // the save dialog's answer; empty cancels
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("written");
        // The outcomes are kept as plain numbers so that the column needs no type of its own.
        const int hide = int(CloseAnswer::Hide), stay = int(CloseAnswer::Stay);
        QTest::newRow("untitled, Yes, saved") << false << QList<int>{Msg::Yes} << u"Cup.tor"_qs
                                              << hide << QStringList{untitledQuestion} << true;
        // Cancelling the dialog counts as a change of mind about closing, so the window stays. A
        // plain No in a later row hides it without saving.
        QTest::newRow("untitled, Yes, dialog cancelled")
            << false << QList<int>{Msg::Yes} << QString() << stay << QStringList{untitledQuestion}
            << false;
        QTest::newRow("untitled, No") << false << QList<int>{Msg::No} << QString() << hide
                                      << QStringList{untitledQuestion} << false;
        QTest::newRow("untitled, Cancel") << false << QList<int>{Msg::Cancel} << QString() << stay
                                          << QStringList{untitledQuestion} << false;
        QTest::newRow("titled: saved without a question")
            << true << QList<int>() << QString() << hide << QStringList() << true;
    }
    void closing() {
        QFETCH(bool, titled);
        QFETCH(QList<int>, answers);
        QFETCH(QString, dialog);
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        // The title is padded to show that blanks do not stop the tournament from being recognised
        // as untitled.
        c.mytour.FileTitle = u"  Untitled  "_qs;
        const QString file = c.dataPath + u"Cup.tor"_qs;
        // A first save through the dialog gives the tournament its title. The file is then
        // removed, so that finding it again later proves that closing wrote it.
        if (titled) {
            t.fileDialog.answerNext(file);
            QVERIFY(SaveAsTour());
            QFile::remove(file);
        } else {
            // With no answer queued the dialog counts as cancelled.
            if (!dialog.isEmpty()) t.fileDialog.answerNext(c.dataPath + dialog);
        }
        // Set after the first save, so that reading the rule back shows that the current record
        // was written.
        c.mytour.Rule(1) = u"Call your shots"_qs;
        c.setup.setAdviceVisible(true);
        for (int a : answers) t.messages.answerNext(a);
        QFETCH(int, outcome);
        QCOMPARE(int(Form_QueryUnload()), outcome);
        QTEST(t.messages.texts(), "messages");
        QFETCH(bool, written);
        QCOMPARE(QFileInfo::exists(file), written);
        if (written) {
            TourRecord disk;
            // Reading the file back checks its contents, since a file that merely exists could be
            // empty or out of date.
            QVERIFY(tourfile::read(file, disk, nullptr));
            QCOMPARE(disk.Rule(1).text(), u"Call your shots"_qs);
        }
        if (!titled) QCOMPARE(c.mytour.FileTitle.raw().trimmed(), c.mytour.FileTitle.text());
        // The banner goes with the window; a window kept open keeps it.
        QCOMPARE(c.setup.adviceVisible(), outcome == int(CloseAnswer::Stay));
    }

    // A titled tournament whose save fails is hidden all the same: the save has said why.
    void titledSaveFailureStillHides() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        const QString file = c.dataPath + u"Cup.tor"_qs;
        t.fileDialog.answerNext(file);
        QVERIFY(SaveAsTour());
        // A read-only file makes the coming save fail, although the first one succeeded.
        QFile::setPermissions(file, QFileDevice::ReadOwner);
        // Leaves only the messages of the closing to be counted.
        t.messages.clear();
        QCOMPARE(Form_QueryUnload(), CloseAnswer::Hide);
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts().value(0).startsWith(u"Not able to save Tournament"_qs));
    }

    // At the program's end the window unloads at once. The enabled Save button stands for unsaved
    // card edits, and even those bring up no question.
    void closingAtTheProgramsEnd() {
        TestContext t;
        t.app().closing = true;
        t.app().players.setSaveEnabled(true);
        QCOMPARE(Form_QueryUnload(), CloseAnswer::Unload);
        QVERIFY(t.messages.texts().isEmpty());
    }

    // Unsaved edits of the player card are offered before the tournament.
    void playerCardEdits_data() {
        QTest::addColumn<bool>("adding");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("question");
        // Two answers are queued because two questions come: the first No drops the card's
        // changes, the second declines to save the untitled tournament.
        QTest::newRow("changes, No: dropped, then the tournament")
            << false << QList<int>{Msg::No, Msg::No} << int(CloseAnswer::Hide)
            << u"Save changes to Ann?"_qs;
        // Only one answer is needed: the refused save keeps the window open, so the tournament
        // question is never reached.
        QTest::newRow("changes, Yes, the save refused: stays open")
            << false << QList<int>{Msg::Yes} << int(CloseAnswer::Stay)
            << u"Save changes to Ann?"_qs;
        QTest::newRow("a new entry, No")
            << true << QList<int>{Msg::No, Msg::No} << int(CloseAnswer::Hide)
            << u"Save this new database entry?"_qs;
    }
    void playerCardEdits() {
        QFETCH(bool, adding);
        QFETCH(QList<int>, answers);
        QFETCH(QString, question);
        TestContext t;
        AppContext& c = t.app();
        c.mytour.FileTitle = u"Untitled"_qs;
        PlayersModel& players = c.players;
        const PlayersModel::PlayerCard& card = players.card();
        // An enabled Save button is what marks the card as having unsaved edits.
        players.setSaveEnabled(true);
        players.setCardAlias(u"Ann"_qs);
        if (adding) {
            // Puts the card in the state of a new entry, with Refresh disabled. After a No both
            // must be back to normal.
            players.setAdding(true);
            players.setRefreshEnabled(false);
        }
        for (int a : answers) t.messages.answerNext(a);
        QTEST(int(Form_QueryUnload()), "outcome");
        QCOMPARE(t.messages.texts().value(0), question);
        // Only a No has follow-up effects to check: the edits are dropped, the card leaves adding
        // mode and the tournament question comes second.
        if (answers.value(0) == Msg::No) {
            QVERIFY(!card.saveEnabled);
            QCOMPARE(t.messages.texts().value(1), untitledQuestion);
            QVERIFY(!card.adding);
            QVERIFY(card.refreshEnabled);
        }
    }

    // The window's load holds Player.plr open for the run, creating it when it is missing.
    void loadOpensThePlayerFile() {
        TestContext t;
        AppContext& c = t.app();
        const QString path = c.dataPath + u"Player.plr"_qs;
        // Makes sure that the file found later was created by the load and was not there before.
        QVERIFY(!QFileInfo::exists(path));
        LoadSetupWindow();
        QVERIFY(c.players.playerFile.isOpen());
        // A new player file starts with no records, so its length is 0.
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QVERIFY(t.messages.texts().isEmpty());
        // The entries checked fit steps of five minutes: index 2 is 3 * 5 = 15 and index 23 is 24
        // * 5 = 120. The list starts on 15 minutes.
        QCOMPARE(c.play.tables.minuteEntries().size(), 24);
        QCOMPARE(c.play.tables.minuteEntries().value(2), u"15 min."_qs);
        QCOMPARE(c.play.tables.minuteEntries().value(23), u"120 min."_qs);
        QCOMPARE(c.play.tables.minuteIndex(), 2);
        // The setup's own lists, as the load leaves them.
        QCOMPARE(c.setup.maxEntries().text(), u"32"_qs);
        // No minimum is chosen at first, although the list is filled and begins with "02".
        QCOMPARE(c.setup.minEntries().index, -1);
        QCOMPARE(c.setup.minEntries().items.value(0), u"02"_qs);
        QCOMPARE(c.setup.drawTime().items.size(), 97);
        QCOMPARE(c.setup.drawTime().index, 0);
        // Loaded once: a second reference does not open the file again.
        c.players.playerFile.close();
        // The file was closed by hand just before. If the load ran a second time it would be open
        // again.
        LoadSetupWindow();
        QVERIFY(!c.players.playerFile.isOpen());
    }

    // A damaged or foreign player database gets a clear message and is never touched.
    void damagedPlayerFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        // Two whole records and 5 bytes over: 1741 * 2 + 5 = 3487, the size named in the message.
        QTest::newRow("not whole records")
            << QByteArray(1741 * 2 + 5, 'x')
            << u"is damaged or is not a player database: its 3487 bytes are not a whole number of "
               "player records of 1741 bytes."_qs;
        // Less than one record is refused as well; only an empty file counts as a database without
        // players.
        QTest::newRow("shorter than a record") << QByteArray(100, 'x') << u"its 100 bytes"_qs;
    }
    void damagedPlayerFiles() {
        QFETCH(QByteArray, bytes);
        TestContext t;
        AppContext& c = t.app();
        const QString path = c.dataPath + u"Player.plr"_qs;
        {
            // The block closes the file, so all bytes are on disk before the load looks at its
            // size.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        LoadSetupWindow();
        QVERIFY(!c.players.playerFile.isOpen());
        QCOMPARE(t.messages.texts().size(), 1);
        QFETCH(QString, says);
        QVERIFY2(t.messages.texts().value(0).contains(says),
                 qPrintable(t.messages.texts().value(0)));
        // The message has to name the file, written with the platform's own separators.
        QVERIFY(t.messages.texts().value(0).contains(QDir::toNativeSeparators(path)));
        // Byte for byte the same as before: nothing was repaired, cut or cleared.
        QCOMPARE(readAll(path), bytes);
        QVERIFY(t.errors.reports.isEmpty());
    }

    void playerFileNotAFile() {
        TestContext t;
        AppContext& c = t.app();
        // A named pipe has the right name but is no regular file, and opening one to read can wait
        // forever for a writer.
        NamedPipe pipe(c.dataPath + u"Player.plr"_qs);
        QVERIFY(pipe.made());
        LoadSetupWindow();
        QVERIFY(!c.players.playerFile.isOpen());
        // Nobody opened the pipe for reading, so the load recognised it without opening it.
        QCOMPARE(pipe.readers(), 0);
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts().value(0).contains(u"is not a file."_qs));
    }

    void playerFileCannotBeMade() {
        TestContext t;
        AppContext& c = t.app();
        // The data folder goes first, because a file cannot take its name while it exists.
        QDir(c.dataPath).removeRecursively();
        {
            // The path ends with a separator; dropping that last character gives the name of the
            // folder itself. With a file in its place the folder cannot be created, and so neither
            // can the player file.
            QFile blocker(c.dataPath.chopped(1)); // a file where the Data folder should be
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        LoadSetupWindow();
        QVERIFY(!c.players.playerFile.isOpen());
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts().value(0).contains(u"cannot be opened"_qs));
    }
};

// These tests draw nothing, so a core application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSetupWindowProcedures)
#include "tst_setupwindowprocedures.moc"
