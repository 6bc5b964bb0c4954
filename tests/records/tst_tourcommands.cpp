/*
 * Runs the new, open, save and save-as commands on real files under the test context's data
 * folder, with scripted answers in place of the user. init() gives each test a new TestContext
 * holding a blank untitled tournament, wired to the window recorder and the scripted file dialog.
 * A test queues its answers first, then calls the command, then checks messages, dialogs shown,
 * window state, c().mytour and the bytes on disk. Most start with titled(), which saves the
 * tournament once and clears the dialog and message records, so that later counts belong to the
 * command under test.
 */
#include "support/ScriptedFileDialog.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "records/LoadTour.h"
#include "records/WindowsRecorder.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed read does not stop the test here: the reason goes to the log and the caller gets the
// record as the read left it, so the caller's own comparison has to decide.
TourRecord readBack(const QString& path) {
    TourRecord r;
    QString why;
    if (!tourfile::read(path, r, &why)) qWarning() << why;
    return r;
}

// setPermissions() replaces the whole set, so naming only the read flags takes the write
// permission away.
void makeReadOnly(const QString& path) {
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
}

// None marks a row in which no question is expected, so nothing is queued for it. The others carry
// the Msg values and can go straight to messages.answerNext(). The data rows write +Yes and the
// like because the column is an int, and the unary plus turns the enumerator into one.
enum Answer { None = 0, Yes = Msg::Yes, No = Msg::No, Cancel = Msg::Cancel };

} // namespace

class TstTourCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> m_t;
    // One recorder serves the whole run; init() attaches it to the context of each new test.
    WindowsRecorder m_windows;
    // The context holds a pointer to this member. init() assigns a fresh dialog to it, which drops
    // old answers while the address stays the same.
    ScriptedFileDialog m_dialog;

    // Valid only between init() and cleanup(), as m_t is null outside them.
    AppContext& c() { return m_t->app(); }
    // Plain joining of two strings, so dataPath has to end in a separator. The same goes for
    // appPath where tests add "elsewhere/..." to it.
    QString data(const QString& name) { return c().dataPath + name; }
    // Counts the entries shown since the last clear() whose save flag is off; saveDialogs() takes
    // the rest, so the two add up to the dialogs shown.
    int openDialogs() const {
        return int(std::count_if(m_dialog.shown().begin(), m_dialog.shown().end(),
                                 [](const ScriptedFileDialog::Shown& s) { return !s.save; }));
    }
    int saveDialogs() const { return int(m_dialog.shown().size()) - openDialogs(); }

    // The open tournament saved once as data/<name> (".tor" added).
    void titled(const QString& name) {
        // Going through SaveAsTour() gives the tournament its file, title and id as a user's first
        // save would. A failing QVERIFY returns from this helper only, and the calling test goes
        // on.
        m_dialog.answerNext(data(name));
        QVERIFY(SaveAsTour());
        m_dialog.clear();
        m_t->messages.clear();
    }

    // A tournament file of this computer's database somewhere, with registrations.
    QString tournamentFile(const QString& path, int tourState, const QString& dbId,
                           const QString& tid) {
        // Starts from a copy of the open record, so fields not set below keep what the blank
        // tournament has. The open tournament itself is not changed; only the file is written.
        TourRecord r = c().mytour;
        r.DbId = dbId;
        r.Tid = tid;
        r.TourState = qint16(tourState);
        // Play began with the draw, which fills the chart.
        r.ChartState(1) = qint16(tourState > 0 ? PosState::PosPlaced : PosState::PosReset);
        r.FileTitle = QStringLiteral("Friday Nine.tor");
        r.TourName = QStringLiteral("Friday Nine");
        r.Sex(1) = 1;
        r.Alias(1) = QStringLiteral("Ann");
        r.PlayerId(1) = 2;
        SetDefaultPayouts(r.PayTable, 2); // its prizes come from a table
        QDir().mkpath(QFileInfo(path).absolutePath());
        // On failure QCOMPARE runs a plain return, which does not compile in a function that
        // returns a QString. The lambda gives it a void function to leave; the failure is still
        // recorded and the path is returned either way.
        [&] { QCOMPARE(tourfile::write(path, r), RecordFile::Save::Ok); }();
        return path;
    }

private slots:
    // The order matters: the recorder and the dialog must be wired to the new context before
    // LoadTour() runs, and the count and the messages are cleared after it, so that nothing from
    // loading the blank tournament is counted in a test.
    void init() {
        m_t = std::make_unique<TestContext>();
        m_windows.attach(c());
        m_dialog = ScriptedFileDialog();
        c().fileDialog = &m_dialog;
        // The database id that counts as this computer's. Tests pass HALLDB01 for a tournament of
        // its own and OTHERDB1 for a foreign one.
        c().records.localDbId = QStringLiteral("HALLDB01");
        HallRecord& h = c().myhall;
        fillHallIdentity(h);
        LoadTour(TourLoad::NewBlank);
        m_windows.setupShown = 0;
        m_t->messages.clear();
    }
    void cleanup() { m_t.reset(); }

    void saveAsNames_data() {
        // The split keeps empty parts, so "Untitled.tor|" is two answers: the name, which is
        // refused, and then a cancel. That row therefore expects one refusal and no file. An empty
        // string is a single cancel.
        QTest::addColumn<QString>("answers"); // "|"-separated, "" = cancel
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("refusals");
        QTest::newRow("cancel") << "" << false << ""
                                << "Untitled.tor" << 0;
        QTest::newRow("the proposed name") << "Untitled.tor|" << false << ""
                                           << "Untitled.tor" << 1;
        QTest::newRow("untitled in any case") << "untitLED2.tor|" << false << ""
                                              << "Untitled.tor" << 1;
        // The word is refused anywhere in the name, not only at its start.
        QTest::newRow("untitled inside the name") << "My untitled open|" << false << ""
                                                  << "Untitled.tor" << 1;
        QTest::newRow("refused, then a good name") << "Untitled.tor|Spring" << true << "Spring.tor"
                                                   << "Spring" << 1;
        // The extension is added to the file only: the disk gets Spring.tor while FileTitle stays
        // "Spring", as it was answered.
        QTest::newRow("no extension") << "Spring" << true << "Spring.tor"
                                      << "Spring" << 0;
        // An extension in another case counts as one, so the file does not become Fall.TOR.tor.
        QTest::newRow("extension in upper case") << "Fall.TOR" << true << "Fall.TOR"
                                                 << "Fall.TOR" << 0;
        // Only the end of the file name may count as the extension. A search through the whole
        // path would find the ".tor" of the folder and leave the file without one.
        QTest::newRow(".tor inside the folder")
            << "old.tor files/Spring" << true << "old.tor files/Spring.tor"
            << "Spring" << 0;
    }
    void saveAsNames() {
        QFETCH(QString, answers);
        QFETCH(QString, file);
        // The last row saves into this folder, and a save into a folder that does not exist fails,
        // as failedWriteIsNotSaved() shows.
        QDir().mkpath(data(u"old.tor files"_qs));
        for (const QString& a : answers.split(u'|'))
            if (a.isEmpty())
                m_dialog.cancelNext();
            else
                m_dialog.answerNext(data(a));

        QTEST(SaveTour(), "saved"); // an untitled tournament goes through the dialog
        // All answers are used up, so a refused name brought the dialog back instead of ending the
        // save.
        QCOMPARE(m_dialog.pendingAnswers(), 0);
        // value(0) returns a copy, and binding a reference to its member keeps that copy alive to
        // the end of the function. If no dialog was shown it is a default entry, which fails the
        // checks below instead of reading past the list.
        const FileDialogService::Request& first = m_dialog.shown().value(0).request;
        QCOMPARE(first.title, u"Marovex / Saving currently opened Tournament"_qs);
        QCOMPARE(first.folder, c().dataPath);
        QCOMPARE(first.proposedName, u"Untitled.tor"_qs);
        QCOMPARE(first.filter, u"Tournament File (*.tor)|*.tor"_qs);
        QVERIFY(first.overwritePrompt);
        QFETCH(int, refusals);
        QCOMPARE(
            m_t->messages.texts().count(u"Please pick a more meaningfull name then 'Untitled'."_qs),
            qsizetype(refusals));
        QTEST(c().mytour.FileTitle.text(), "title");
        // The data folder is searched for tournament files only. The subfolder belongs to this
        // test, so a file of any name in it counts as written.
        const QStringList written =
            QDir(c().dataPath).entryList({u"*.tor"_qs}, QDir::Files) +
            QDir(data(u"old.tor files"_qs)).entryList({u"*"_qs}, QDir::Files);
        if (file.isEmpty()) {
            QVERIFY2(written.isEmpty(), qPrintable(written.join(u',')));
            // The blank tournament carries this placeholder id until its first successful save,
            // which replaces it with another of 8 characters. A cancelled or refused save must not
            // hand one out.
            QCOMPARE(c().mytour.Tid.text(), u"XXXXXXXX"_qs);
            return;
        }
        const TourRecord disk = readBack(data(file));
        QCOMPARE(disk.Tid, c().mytour.Tid);
        QVERIFY(c().mytour.Tid.text() != u"XXXXXXXX");
        QCOMPARE(c().mytour.Tid.text().size(), 8);
        QCOMPARE(disk.DbId.text(), u"HALLDB01"_qs);
        // TourName loses the extension in whatever case it has: the title "Fall.TOR" gives the
        // name "Fall".
        QCOMPARE(c().mytour.TourName.text(),
                 QFileInfo(file).fileName().startsWith(u"Fall") ? u"Fall"_qs : u"Spring"_qs);
    }

    void addedExtensionAsksBeforeReplacing() {
        // The dialog asked about "Spring"; the file written is "Spring.tor", which exists.
        QFile other(data(u"Spring.tor"_qs));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("another tournament");
        other.close();
        // The first answer leads to Spring.tor, which is there, so the save asks its own question.
        // The No queued below sends it back to the dialog, where the second answer is taken.
        // Fall.tor does not exist, so exactly one question is expected in all.
        m_dialog.answerNext(data(u"Spring"_qs));
        m_dialog.answerNext(data(u"Fall"_qs));
        m_t->messages.answerNext(Msg::No);
        QVERIFY(SaveAsTour());
        QCOMPARE(m_t->messages.texts().size(), 1);
        QVERIFY(m_t->messages.texts()[0].endsWith(u"Do you want to replace it?"_qs));
        // The No must leave the other file as it was, byte for byte.
        QCOMPARE(bytesOf(data(u"Spring.tor"_qs)), QByteArray("another tournament"));
        QCOMPARE(c().mytour.FileTitle.text(), u"Fall"_qs);
        QVERIFY(QFile::exists(data(u"Fall.tor"_qs)));
    }

    void laterSavesKeepTheId() {
        titled(u"Spring"_qs);
        const QString tid = c().mytour.Tid.text();
        // Rule(1) serves as a marker throughout these tests: finding "changed" on disk proves that
        // this particular save wrote the record.
        c().mytour.Rule(1) = QStringLiteral("changed");
        QVERIFY(SaveTour());
        QCOMPARE(saveDialogs(), 0);
        QCOMPARE(readBack(data(u"Spring.tor"_qs)).Rule(1).text(), u"changed"_qs);
        QCOMPARE(c().mytour.Tid.text(), tid);
        // The busy state must be off again once a save ends; the tests of failing saves check the
        // same.
        QVERIFY(!m_windows.busy);
        // A copy under another name keeps the id.
        m_dialog.answerNext(data(u"Copy"_qs));
        QVERIFY(SaveAsTour());
        QCOMPARE(readBack(data(u"Copy.tor"_qs)).Tid.text(), tid);
    }

    void theFirstSaveAsBindsThePlayerDatabase() {
        // New binds the tournament to the database of the moment (none yet); the player
        // database made afterwards is the one the first save binds it to.
        c().records.localDbId = QStringLiteral("DBNOTSET");
        LoadTour(TourLoad::NewBlank);
        QCOMPARE(c().mytour.DbId.text(), u"DBNOTSET"_qs);
        c().records.localDbId = QStringLiteral("PLAYDB02");
        m_dialog.answerNext(data(u"Spring"_qs));
        QVERIFY(SaveAsTour());
        QCOMPARE(c().mytour.DbId.text(), u"PLAYDB02"_qs);
        QCOMPARE(readBack(data(u"Spring.tor"_qs)).DbId.text(), u"PLAYDB02"_qs);
        // Only the first: a later save as keeps it.
        c().records.localDbId = QStringLiteral("OTHERDB3");
        m_dialog.answerNext(data(u"Copy"_qs));
        QVERIFY(SaveAsTour());
        QCOMPARE(readBack(data(u"Copy.tor"_qs)).DbId.text(), u"PLAYDB02"_qs);
    }

    void hallIdentityRequired() {
        titled(u"Spring"_qs);
        const QByteArray before = bytesOf(data(u"Spring.tor"_qs));
        // One empty field of the hall identity is enough to make it incomplete. The save must stop
        // before it writes and before it shows a dialog, so the file keeps its bytes and the
        // dialog count stays 0.
        c().myhall.Phone = QString();
        c().mytour.Rule(1) = QStringLiteral("changed");
        QVERIFY(!SaveTour());
        QCOMPARE(m_t->messages.texts().size(), 1);
        QVERIFY(m_t->messages.texts()[0].startsWith(
            u"You must complete the minimum required fields in 'Pool Hall setup'"_qs));
        QCOMPARE(bytesOf(data(u"Spring.tor"_qs)), before);
        QCOMPARE(m_dialog.shown().size(), 0);
    }

    void readOnlyTarget() {
        titled(u"Spring"_qs);
        makeReadOnly(data(u"Spring.tor"_qs));
        const QByteArray before = bytesOf(data(u"Spring.tor"_qs));
        c().mytour.Rule(1) = QStringLiteral("changed");
        QVERIFY(!SaveTour());
        // The whole list is compared, so this has to be the one message shown. The path in it uses
        // the platform's own separators.
        QCOMPARE(m_t->messages.texts(),
                 QStringList(u"Not able to save Tournament, please verify that the file "_qs +
                             QDir::toNativeSeparators(data(u"Spring.tor"_qs)) +
                             u" is not read-only and retry."_qs));
        QVERIFY(!m_windows.busy);
        QCOMPARE(bytesOf(data(u"Spring.tor"_qs)), before);
        // With auto-save on, open and new stay on the tournament that could not be saved.
        c().records.autoSave = true;
        mnuOpen_Click();
        // The auto-save comes before the file dialog. As it fails, the open command ends without
        // having asked for a file.
        QCOMPARE(openDialogs(), 0);
        mnuNew_Click();
        QCOMPARE(c().mytour.FileTitle.text(), u"Spring"_qs);
        QCOMPARE(m_windows.setupShown, 0);
    }

    void failedWriteIsNotSaved() {
        titled(u"Spring"_qs);
        // The folder is gone: not a read-only file, still no save.
        const QString gone = data(u"gone/Spring.tor"_qs);
        // Points the open tournament at a file in a folder that was never made, without going
        // through the dialog.
        setTourFile(gone, u"Spring"_qs);
        QVERIFY(!SaveTour());
        QCOMPARE(m_t->messages.texts(), QStringList(notAbleToSave(u"Tournament"_qs, gone)));
        QVERIFY(!m_windows.busy);
        c().records.autoSave = true;
        mnuNew_Click();
        QCOMPARE(c().mytour.FileTitle.text(), u"Spring"_qs);
        QCOMPARE(m_windows.setupShown, 0);

        m_t->messages.clear();
        // The same failure by way of save-as: the folder is missing here too, and the message
        // names the path with the extension added.
        m_dialog.answerNext(data(u"gone/Fall"_qs));
        QVERIFY(!SaveAsTour());
        QCOMPARE(m_t->messages.texts(),
                 QStringList(notAbleToSave(u"Tournament"_qs, data(u"gone/Fall.tor"_qs))));
        // A file that cannot be written is told to the user in a message and is not reported as an
        // error of the program.
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // Each case runs once for open and once for new. goesOn tells whether the command gets past
    // the question of keeping the current tournament, saved whether the change reached Spring.tor.
    // An untitled or closed tournament is passed over without a save or a question, even with
    // auto-save on. In "auto-save fails" nothing is asked either, but the failed save stops the
    // command.
    void keepDecision_data() {
        QTest::addColumn<bool>("openCommand"); // false: new
        QTest::addColumn<bool>("untitled");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        for (bool open : {true, false}) {
            // A QByteArray converts to the const char* that newRow() takes, which a QString does
            // not. The name hides the member c() inside this loop.
            const QByteArray c = open ? "open: " : "new: ";
            QTest::newRow(c + "untitled")
                << open << true << false << true << true << +None << true << false;
            QTest::newRow(c + "closed")
                << open << false << true << true << true << +None << true << false;
            QTest::newRow(c + "closed, asking")
                << open << false << true << false << true << +None << true << false;
            QTest::newRow(c + "auto-save")
                << open << false << false << true << true << +None << true << true;
            QTest::newRow(c + "auto-save fails")
                << open << false << false << true << false << +None << false << false;
            QTest::newRow(c + "yes")
                << open << false << false << false << true << +Yes << true << true;
            QTest::newRow(c + "yes, save fails")
                << open << false << false << false << false << +Yes << false << false;
            QTest::newRow(c + "no")
                << open << false << false << false << true << +No << true << false;
            QTest::newRow(c + "cancel")
                << open << false << false << false << true << +Cancel << false << false;
        }
    }
    void keepDecision() {
        QFETCH(bool, openCommand);
        QFETCH(bool, untitled);
        QFETCH(bool, closed);
        QFETCH(bool, autoSave);
        QFETCH(bool, saveWorks);
        QFETCH(int, answer);
        if (!untitled) {
            titled(u"Spring"_qs);
            // The save is made to fail through the file's permissions, so only a row with a file
            // of its own can ask for it.
            if (!saveWorks) makeReadOnly(data(u"Spring.tor"_qs));
        }
        // The record keeps this flag as a number, with -1 for closed.
        c().mytour.Closed = closed ? -1 : 0;
        c().mytour.Rule(1) = QStringLiteral("changed");
        c().records.autoSave = autoSave;
        if (answer != None) m_t->messages.answerNext(answer);
        // Queued for every row but used only when open reaches its dialog. The cancel ends the
        // command there, so the tournament and the file can be checked as the decision left them.
        m_dialog.cancelNext();

        if (openCommand)
            mnuOpen_Click();
        else
            mnuNew_Click();

        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        if (answer != None) {
            // The question has to be the first message. In "yes, save fails" the message about the
            // failed save follows it.
            const ScriptedMessages::Shown& q = m_t->messages.shown().value(0);
            QCOMPARE(q.text, u"Save Spring?"_qs);
            QCOMPARE(q.style, int(Msg::YesNoCancel));
            QCOMPARE(q.title, openCommand ? u"Opening existing tournament"_qs
                                          : u"Marovex / New tournament"_qs);
        } else if (saveWorks) {
            // Rows with a failing save are left out, as that failure shows a message of its own.
            QVERIFY2(m_t->messages.texts().isEmpty(), qPrintable(m_t->messages.texts().join(u'|')));
        }
        if (openCommand) {
            QCOMPARE(openDialogs(), goesOn ? 1 : 0);
            if (goesOn) {
                const FileDialogService::Request& r = m_dialog.shown().constLast().request;
                QCOMPARE(r.title, u"Marovex / opening existing Tournament"_qs);
                QCOMPARE(r.filter, u"Tournament format (*.tor)|*.tor"_qs);
                QCOMPARE(r.folder, c().dataPath);
                QVERIFY(r.proposedName.isEmpty());
            }
        } else {
            // An untitled row has this title whether or not the command went on, hence goesOn ||
            // untitled. For "new: cancel" both are false, and the title must still be Spring.
            QCOMPARE(c().mytour.FileTitle.text() == u"Untitled.tor", goesOn || untitled);
            QCOMPARE(m_windows.setupShown, goesOn ? 1 : 0);
        }
        // Untitled rows have no file to read. For the others titled() wrote the file before the
        // rule was set, so "changed" can only come from a save made by the command.
        if (!untitled)
            QCOMPARE(readBack(data(u"Spring.tor"_qs)).Rule(1).text() == u"changed", saved);
        QCOMPARE(saveDialogs(), 0);
    }

    void simulationIsDropped_data() {
        QTest::addColumn<bool>("openCommand");
        QTest::addColumn<int>("answer");
        QTest::newRow("new, yes") << false << +Yes;
        QTest::newRow("new, no") << false << +No;
        QTest::newRow("open, yes") << true << +Yes;
        QTest::newRow("open, no") << true << +No;
    }
    void simulationIsDropped() {
        QFETCH(bool, openCommand);
        QFETCH(int, answer);
        titled(u"Spring"_qs);
        const QByteArray before = bytesOf(data(u"Spring.tor"_qs));
        // Auto-save is switched on as well, to show that an open simulation is not written to the
        // tournament's file even then.
        c().play.sim.setOpen(true);
        c().records.autoSave = true;
        c().mytour.Rule(1) = QStringLiteral("simulated");
        m_t->messages.answerNext(answer);
        m_dialog.cancelNext();
        if (openCommand)
            mnuOpen_Click();
        else
            mnuNew_Click();
        QCOMPARE(m_t->messages.texts(), QStringList(u"Exit simulation?"_qs));
        QCOMPARE(m_t->messages.shown()[0].style, int(Msg::YesNo));
        // Holds for both answers: neither leaving the simulation nor staying in it may write the
        // simulated record.
        QCOMPARE(bytesOf(data(u"Spring.tor"_qs)), before);
        const bool yes = answer == Yes;
        QCOMPARE(m_windows.closeSimCalls, yes ? 1 : 0);
        // Yes closes the simulation and leaves a blank tournament, even if the open dialog that
        // follows is cancelled. No leaves everything in place, and the dialog is not shown.
        QCOMPARE(c().mytour.FileTitle.text(), yes ? u"Untitled.tor"_qs : u"Spring"_qs);
        QCOMPARE(openDialogs(), yes && openCommand ? 1 : 0);
        // The setup window stays shut here even for new with Yes, unlike a new tournament outside
        // a simulation.
        QCOMPARE(m_windows.setupShown, 0);
    }

    void wrongLengthKeepsTournament() {
        titled(u"Spring"_qs);
        // A caption put in the chart as a marker. It must survive, which shows that the file is
        // checked before anything of the open tournament is cleared.
        c().chart.model.setCaption(5, u"Ann"_qs);
        QFile bad(data(u"bad.tor"_qs));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // 100 bytes is not the length of a tournament record, so the open refuses the file by its
        // size and not by its content.
        bad.write(QByteArray(100, 'x'));
        bad.close();
        c().records.autoSave = true;
        m_dialog.answerNext(data(u"bad.tor"_qs));
        mnuOpen_Click();
        QCOMPARE(m_t->messages.texts().size(), 1);
        QVERIFY(m_t->messages.texts()[0].contains(u"is not a tournament file"_qs));
        QCOMPARE(c().mytour.FileTitle.text(), u"Spring"_qs);
        QCOMPARE(c().chart.model.caption(5), u"Ann"_qs);
        // The wait cursor has to be taken back on the refusal path too.
        QVERIFY(!m_windows.waitCursor);
    }

    void damagedFileOpens() {
        const QString copy = data(u"damaged.tor"_qs);
        // The test opens a copy, so the fixture stays as it is, and the file lies in the data
        // folder like any other tournament.
        QVERIFY(QFile::copy(QStringLiteral(MAROVEX_FIXTURES "/damaged.tor"), copy));
        m_dialog.answerNext(copy);
        mnuOpen_Click();
        QCOMPARE(c().mytour.FileTitle.text(), u"damaged.tor"_qs);
        QCOMPARE(c().mytour.TourState, qint16(0)); // state 9 is no state: setup
        // Bad values inside a record of the right length are repaired, not refused, and the
        // registrations are kept.
        QCOMPARE(c().players.registrationCount(), 2);
        QVERIFY(m_t->errors.reports.isEmpty());
        QCOMPARE(m_windows.setupShown, 1);
    }

    // The record keeps only 30 characters of the title: saves still go to the file opened.
    void savesGoToTheOpenedFile_data() {
        QTest::addColumn<QString>("name");
        // Cut to 30 characters, this name would be "Tuesday Night Nine Ball Open.t", which is not
        // the file's name. The second name just fits.
        QTest::newRow("32 characters") << u"Tuesday Night Nine Ball Open.tor"_qs;
        QTest::newRow("exactly 30") << u"Tuesday Night Nine Ball 01.tor"_qs;
    }
    void savesGoToTheOpenedFile() {
        QFETCH(QString, name);
        const QString file = tournamentFile(data(name), 1, u"HALLDB01"_qs, u"TUE00001"_qs);
        m_dialog.answerNext(file);
        mnuOpen_Click();
        // Nothing in this test sets it: opening a tournament with a title of its own turns
        // auto-save on.
        QVERIFY(c().records.autoSave);
        c().mytour.Rule(1) = u"Call every shot"_qs;
        QVERIFY(SaveTour());
        QCOMPARE(tourFilePath(), file);
        TourRecord disk;
        QVERIFY(tourfile::read(file, disk, nullptr));
        QCOMPARE(disk.Rule(1).text(), u"Call every shot"_qs);
        // The save must not have made a second tournament file under a shortened name.
        QCOMPARE(QDir(c().dataPath).entryList({u"*.tor"_qs}, QDir::Files), QStringList{name});
        QVERIFY(m_t->messages.texts().isEmpty()); // its own file: nothing to ask
    }

    // The setup window opens for a tournament in setup. Whether play began is the chart's
    // word: a drawn chart beside a setup state is in progress, a chart never drawn beside a
    // state of play (even closed) is in setup.
    void openShowsSetup_data() {
        QTest::addColumn<int>("tourState");
        QTest::addColumn<QString>("dbId");
        QTest::addColumn<int>("chartState"); // of position 1; the others not in use
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("setupShown");
        QTest::addColumn<int>("stateAfter");
        const int drawn = int(PosState::PosPlaced);
        const int blank = int(PosState::PosReset);
        QTest::newRow("setup, this database") << 0 << "HALLDB01" << blank << false << 1 << 0;
        QTest::newRow("in progress") << 1 << "HALLDB01" << drawn << false << 0 << 1;
        QTest::newRow("in progress, other database") << 1 << "OTHERDB1" << drawn << false << 0 << 1;
        QTest::newRow("drawn chart, setup state") << 0 << "HALLDB01" << drawn << false << 0 << 1;
        QTest::newRow("drawn chart, setup state, other database")
            << 0 << "OTHERDB1" << drawn << false << 0 << 1;
        // The file says state 1 but position 1 is reset, so the open sets the state to 0 and shows
        // the setup window once.
        QTest::newRow("chart never drawn, in progress")
            << 1 << "HALLDB01" << blank << false << 1 << 0;
        QTest::newRow("chart never drawn, closed") << 2 << "HALLDB01" << blank << true << 1 << 0;
    }
    void openShowsSetup() {
        QFETCH(int, tourState);
        QFETCH(QString, dbId);
        QFETCH(int, chartState);
        QFETCH(bool, closed);
        const QString file =
            tournamentFile(data(u"Friday Nine.tor"_qs), tourState, dbId, u"FRI00001"_qs);
        // tournamentFile() derives the chart from the state, so it cannot write the rows in which
        // the two disagree. The file is read back and written again with the row's own chart state
        // and closed flag.
        TourRecord r;
        QVERIFY(tourfile::read(file, r, nullptr));
        r.ChartState(1) = qint16(chartState);
        r.Closed = closed ? -1 : 0;
        QCOMPARE(tourfile::write(file, r), RecordFile::Save::Ok);
        m_dialog.answerNext(file);
        mnuOpen_Click();
        QCOMPARE(c().mytour.FileTitle.text(), u"Friday Nine.tor"_qs);
        QCOMPARE(c().mytour.TourName.text(), u"Friday Nine"_qs);
        QTEST(m_windows.setupShown, "setupShown");
        QTEST(int(c().mytour.TourState), "stateAfter");
        // Also for the row written with -1: a tournament put back into setup is no longer closed.
        QCOMPARE(c().mytour.Closed, qint16(0));
        QCOMPARE(c().setup.locked(), c().mytour.TourState > 0); // play locks the setup
        QCOMPARE(m_windows.status, c().mytour.TourState > 0 ? u"Tournament in progress"_qs
                                                            : u"Tournament currently in setup"_qs);
        QVERIFY(!m_windows.waitCursor);
        QCOMPARE(c().chart.model.caption(1), QString());
    }

    void refusedTournamentIsNotSaved() {
        titled(u"Spring"_qs);
        c().records.autoSave = true;
        // In setup, with a chart never drawn, and bound to another database: this is what gets
        // refused. openShowsSetup() opens files of OTHERDB1 whose chart is drawn.
        const QString file = tournamentFile(c().appPath + u"elsewhere/Friday Nine.tor"_qs, 0,
                                            u"OTHERDB1"_qs, u"FRI00001"_qs);
        const QByteArray before = bytesOf(file);
        m_dialog.answerNext(file);
        mnuOpen_Click();
        QVERIFY(
            m_t->messages.texts().constLast().endsWith(u"A new tournament will now open..."_qs));
        QCOMPARE(c().mytour.FileTitle.text(), u"Untitled.tor"_qs);
        QCOMPARE(m_windows.setupShown, 1);
        // With auto-save on, the refused tournament could have been written on the way to the new
        // one. Neither its own file nor one of that name in the data folder may appear or change.
        QCOMPARE(bytesOf(file), before);
        QVERIFY(!QFile::exists(data(u"Friday Nine.tor"_qs)));
        QCOMPARE(saveDialogs(), 0);
    }

    void otherFolderSavesIntoData_data() {
        QTest::addColumn<QString>("inData"); // Tid of the file already in the data folder
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no file there") << "" << +None << true;
        QTest::newRow("same tournament there") << "FRI00001" << +None << true;
        QTest::newRow("another tournament, replace") << "OTHER001" << +Yes << true;
        QTest::newRow("another tournament, keep") << "OTHER001" << +No << false;
    }
    void otherFolderSavesIntoData() {
        QFETCH(QString, inData);
        QFETCH(int, answer);
        const QString file = tournamentFile(c().appPath + u"elsewhere/Friday Nine.tor"_qs, 1,
                                            u"HALLDB01"_qs, u"FRI00001"_qs);
        const QString target = data(u"Friday Nine.tor"_qs);
        // An empty id stands for no file at the target. Otherwise the id decides whether the file
        // there is the same tournament, FRI00001, or another one.
        if (!inData.isEmpty()) tournamentFile(target, 1, u"HALLDB01"_qs, inData);
        const QByteArray outside = bytesOf(file);
        m_dialog.answerNext(file);
        mnuOpen_Click();
        // The save target is the file of that name in the data folder, not the file that was
        // opened.
        QCOMPARE(tourFilePath(), target);
        m_t->messages.clear();
        if (answer != None) m_t->messages.answerNext(answer);
        // Used only if the question is answered with No, which leads to the save dialog. The
        // cancel there makes SaveTour() return false, so its result equals replaced in every row.
        m_dialog.cancelNext();
        c().mytour.Rule(1) = QStringLiteral("changed");

        QFETCH(bool, replaced);
        QCOMPARE(SaveTour(), replaced);
        QCOMPARE(m_t->messages.texts().size(), answer == None ? 0 : 1);
        if (answer != None)
            QVERIFY(m_t->messages.texts()[0].contains(u"already holds another tournament"_qs));
        QCOMPARE(saveDialogs(), replaced ? 0 : 1); // keeping it offers another name
        // The id on disk tells which tournament the target holds now.
        QCOMPARE(readBack(target).Tid.text(), replaced ? u"FRI00001"_qs : inData);
        QCOMPARE(readBack(target).Rule(1).text() == u"changed", replaced);
        QCOMPARE(bytesOf(file), outside);
        // Once written, later saves do not ask again.
        if (replaced) {
            // The target now carries this tournament's own id, so the count of messages must not
            // grow.
            QVERIFY(SaveTour());
            QCOMPARE(m_t->messages.texts().size(), answer == None ? 0 : 1);
        }
    }

    void aNamedPipeAsTargetIsNotOpened() {
        // The check of what the target holds must not wait on a pipe: the save refuses it as
        // a file it cannot write.
        const QString file = tournamentFile(c().appPath + u"elsewhere/Friday Nine.tor"_qs, 1,
                                            u"HALLDB01"_qs, u"FRI00001"_qs);
        m_dialog.answerNext(file);
        mnuOpen_Click();
        m_t->messages.clear();
        const QString target = data(u"Friday Nine.tor"_qs);
        // Made after the open command, so that only the save meets the pipe.
        NamedPipe pipe(target);
        QVERIFY(pipe.made());
        QVERIFY(!SaveTour());
        QCOMPARE(m_t->messages.texts(), QStringList(notAbleToSave(u"Tournament"_qs, target)));
        // Shows that the pipe was never opened for reading, neither by the check of the target nor
        // by the write.
        QCOMPARE(pipe.readers(), 0);
        QVERIFY(!m_windows.busy);
    }

    void longPathKeptInFull() {
        // Each round adds 12 characters until the folder has at least 120, which is past the 100
        // that the record's FilePath can hold.
        QString folder = c().dataPath;
        while (folder.size() < 120) folder += u"deep folder/"_qs;
        QVERIFY(QDir().mkpath(folder));
        m_dialog.answerNext(folder + u"Spring"_qs);
        QVERIFY(SaveAsTour());
        const QString full = folder + u"Spring.tor"_qs;
        // The record keeps the first 100 characters. The cut may fall just after the blank in
        // "deep folder", hence the trimming on the expected side.
        QCOMPARE(c().mytour.FilePath.text(), full.left(100).trimmed());
        c().mytour.Rule(1) = QStringLiteral("changed");
        QVERIFY(SaveTour());
        QCOMPARE(readBack(full).Rule(1).text(), u"changed"_qs);
        // A save that trusted the path in the record would have gone to the cut one.
        QVERIFY(!QFile::exists(full.left(100)));
    }
};

QTEST_GUILESS_MAIN(TstTourCommands)
#include "tst_tourcommands.moc"
