/*
 * Drives a player database panel through simulated clicks and keys, then compares the widgets, the
 * model behind them and the bytes of the database file with what each action should leave. Each
 * test starts from a fresh fixture that writes six records, opens them, shows the panel and loads
 * the book, so no test depends on another's edits. Input goes in at the widgets, and results are
 * read back at up to three levels: the boxes and list, the model's card and counts, and the
 * records on disk. Messages are recorded by the test context, and an answer has to be queued
 * before the action that asks the question. Data-driven tests pair a slot with a `_data` slot that
 * supplies its rows.
 */
#include "support/RegistrationLines.h"
#include "players/EmailList.h"
#include "platform/Twips.h"
#include "players/PlayerBook.h"
#include "players/PlayersModel.h"
#include "players/ui/PlayerDatabasePanel.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/OptionGroup.h"
#include "records/PlayerFile.h"
#include "support/FocusTakingMessages.h"
#include "support/TestContext.h"
#include "../PlayerFiles.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The column on a shown window over a small database: Zed, Amy and Bob as players 1 to 3, an
// inactive record 4 (Ghost), Jobber and Cy as players 5 and 6.
struct Column {
    // Declared first because `m` below is bound to a part of it, and because members are destroyed
    // in reverse order: the panel and its host go while the application context still exists.
    TestContext t;
    QWidget host;
    // The panel is also a child of `host`. As it is declared after `host` it is destroyed first
    // and leaves the parent's child list, so the parent does not delete it a second time.
    std::unique_ptr<PlayerDatabasePanel> panel;
    QString path;
    PlayersModel& m = t.app().players;

    // The order matters: the file is written and opened before the panel is built on the model,
    // and the book is loaded last, once the window is active and can take the focus. Afterwards
    // the first listed player is on the card.
    Column() {
        path = t.app().dataPath + QStringLiteral("Player.plr");
        PlayerRecord zed = players::player(u"Zed"_qs, u"Zed Zorro"_qs);
        zed.PhoneEvg = u"555-0101"_qs;
        // One used history entry, on Zed alone, so that the history list can be seen going from
        // empty to one line when the card changes to him.
        zed.History(1).Used = -1;
        zed.History(1).Date = u"Mar 5/08"_qs;
        zed.History(1).Place = u"1st"_qs;
        zed.History(1).Prize = 120;
        zed.History(1).Tour = u"Spring"_qs;
        PlayerRecord ghost = players::player(u"Ghost"_qs);
        ghost.Active = 0;
        // A record's position in this list is the player's number: Amy is 2 and Cy is 6. Ghost
        // keeps number 4 although he is inactive, which is why the count passed is 6 while the
        // list has five lines.
        players::openWith(m.playerFile, path,
                          players::fileOf({zed, players::player(u"Amy"_qs, u"Amy Adams"_qs, false),
                                           players::player(u"Bob"_qs, u"Bob Brown"_qs), ghost,
                                           players::player(u"Jobber"_qs, u"Jo Ber"_qs),
                                           players::player(u"Cy"_qs, u"Cy Young"_qs)},
                                          6, u"ABC00001"_qs));
        host.resize(900, 560);
        panel = std::make_unique<PlayerDatabasePanel>(m, &host);
        panel->move(0, 0);
        panel->resize(twips::size(4410, 7635));
        host.show();
        host.activateWindow();
        // Key and focus tests need an active window; without one, `setFocus()` does not give a box
        // the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(&host));
        LoadBook();
    }
    QString box(int b) const { return panel->txtBank(b)->text(); }
    // Gives -1 when the list has no current line, since an invalid index has row -1.
    int shownRow() const { return panel->List1()->currentIndex().row(); }
    QString shownLine() const { return panel->List1()->currentIndex().data().toString(); }
    // Replaces the whole text of a box as a user would. Moving the focus here also makes the box
    // typed in before lose it, so that box's leaving rule runs. The events are processed before
    // `selectAll()` so that pending focus handling cannot undo the selection.
    void type(int b, const QString& text) {
        QLineEdit* e = panel->txtBank(b);
        e->setFocus();
        QCoreApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Reads the file again from disk at each call, so a check sees what was written and not what
    // the model remembers.
    QByteArray file() const { return readAll(path); }
};

} // namespace

// Each private slot is run by Qt Test as a test of its own; a slot with a `_data` partner runs
// once for each row, with a new `Column` every time.
class TestPlayerDatabasePanel : public QObject {
    Q_OBJECT
private slots:
    // The list in alias order, the first player on the card, a click loading another; the
    // inactive record is nowhere.
    void listsAndShowsPlayers() {
        Column c;
        const PlayerListModel& list = c.m.list1;
        QCOMPARE(c.panel->List1()->model(), &list);
        QCOMPARE(list.count(), 5);
        // A line is the alias padded to 8 characters, a space, the number in four digits, a space
        // and the full name. "Amy" is thus followed by six spaces before 0002.
        QCOMPARE(list.line(0).text, u"Amy      0002 Amy Adams"_qs);
        QCOMPARE(list.line(4).text, u"Zed      0001 Zed Zorro"_qs);
        // Row and player number differ: row 0 is Amy, whose number is 2, so the title says Id#2.
        QCOMPARE(c.shownRow(), 0);
        QCOMPARE(c.panel->title(), u"Player database Id#2"_qs);
        QCOMPARE(c.box(0), u"Amy"_qs);
        // Option 1 matches the `false` Amy was created with; option 0 is the one that is stored as
        // `Male` = -1.
        QCOMPARE(c.panel->optSex()->selected(), 1);
        QVERIFY(!c.panel->cmdBank(4)->isEnabled());
        QCOMPARE(c.panel->List3()->count(), 0);

        // The click goes to the viewport because that is the widget which receives the mouse in an
        // item view; the row's rectangle is in viewport coordinates too.
        QTest::mouseClick(c.panel->List1()->viewport(), Qt::LeftButton, {},
                          c.panel->List1()->visualRect(list.index(4)).center());
        QCOMPARE(c.panel->title(), u"Player database Id#1"_qs);
        QCOMPARE(c.box(1), u"Zed Zorro"_qs);
        QCOMPARE(c.box(8), u"555-0101"_qs);
        QCOMPARE(c.panel->List3()->count(), 1);
        QCOMPARE(c.panel->List3()->item(0)->text(), u"Mar 5/08   120.00        1st Spring      "_qs);
        QVERIFY(c.t.messages.texts().isEmpty());
    }

    // A key a box refuses shows its message, which takes the focus and gives it back: the text
    // typed so far stays, with the caret after it, and the box's leaving rule gets the whole.
    void aRefusedKeyLeavesTheTyping_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("left"); // the box once left
        QTest::addColumn<QString>("message");
        const QString phone = u"Only digits are allowed for the phone's fields."_qs;
        // The two parts join to "  jean--paul  oneil". On leaving, the outer blanks go, doubled
        // blanks and hyphens shrink to one, and a capital starts each part, after a hyphen as
        // well: "Jean-Paul Oneil". Had the refused key lost the first part, only "Neil" could
        // result.
        QTest::newRow("full name") << int(cardbox::FullName) << u"  jean--paul  o"_qs << u"'"_qs
                                   << u"neil"_qs << u"Jean-Paul Oneil"_qs
                                   << u"Only letters are allowed for name."_qs;
        QTest::newRow("alias") << int(cardbox::Alias) << u"ab"_qs << u"!"_qs << u"cd"_qs
                               << u"Abcd"_qs << u"Only letters & Digits are allowed for Alias."_qs;
        QTest::newRow("phone day") << int(cardbox::PhoneDay) << u"555"_qs << u"x"_qs << u"-0101"_qs
                                   << u"555-0101"_qs << phone;
        QTest::newRow("ext") << int(cardbox::Ext) << u"12"_qs << u"a"_qs << u"3"_qs << u"123"_qs
                             << phone;
        // A blank is accepted inside a phone number, while the full stop is refused.
        QTest::newRow("evening") << int(cardbox::PhoneEvg) << u"555 01"_qs << u"."_qs << u"02"_qs
                                 << u"555 0102"_qs << phone;
    }
    void aRefusedKeyLeavesTheTyping() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QString, more);
        QFETCH(QString, left);
        QFETCH(QString, message);
        Column c;
        // Wraps the context's recorder: the messages shown through it are still read from
        // `c.t.messages` below.
        FocusTakingMessages messages(c.t.messages);
        c.t.app().messages = &messages;
        // Declared after `messages`, so it runs before that object is destroyed and the
        // application is not left pointing at a dead one, even when a failed check returns early.
        const auto restore = qScopeGuard([&c] { c.t.app().messages = &c.t.messages; });
        QLineEdit* e = c.panel->txtBank(box);
        c.type(box, typed);
        QTest::keyClicks(e, refused);
        QCOMPARE(c.t.messages.texts(), QStringList{message});
        // The focus comes back through the event loop, so it is waited for and not checked at
        // once.
        QTRY_VERIFY(e->hasFocus());
        // Two passes let work queued by the returning focus run, and then work queued by that,
        // before the text and caret are judged.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(e->text(), typed);
        QCOMPARE(e->cursorPosition(), typed.size());
        // A selection here would make the next key replace everything typed so far.
        QVERIFY(!e->hasSelectedText());
        QTest::keyClicks(e, more);
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_COMPARE(c.box(box), left);
        // The model's card must hold the corrected text as well, not just the widget.
        QCOMPARE(c.m.cardValues().boxes(box), left);
        // Still the single message from the refused key: leaving the box added none.
        QCOMPARE(c.t.messages.texts(), QStringList{message});
    }

    // Image4 at the e-mail box starts the e-mail list export: the question, the file, the count.
    void image4ExportsTheList() {
        Column c;
        c.t.messages.answerNext(Msg::Yes);
        QTest::mouseClick(c.panel->Image4(), Qt::LeftButton);
        const QString list = c.t.app().dataPath + u"mailing.txt"_qs;
        QVERIFY(QFile::exists(list));
        // The file is created even when the count is 0, and is then empty.
        QCOMPARE(readAll(list), QByteArray()); // nobody asked for news
        QCOMPARE(c.t.messages.texts(), (QStringList{emaillist::question(c.t.app().dataPath),
                                                    emaillist::countMessage(0)}));
    }

    // Each kind of search, step by step: the player found (his line selected, the field
    // highlighted), the refusals, and the not-found notice that gives the text back after 1 s.
    void searches_data() {
        // The search option: 0 alias, 1 full name, 2 evening phone, 3 player number.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps"); // "new" or "next"
        QTest::addColumn<QStringList>("shown"); // per step: the line's alias, or the notice
        QTest::addColumn<QString>("message");
        // "ob" is inside both Bob and Jobber. The first search stops at Bob, the next goes on to
        // Jobber, and the third finds nothing after him and shows the notice.
        QTest::newRow("alias, then the next, then none more")
            << 0 << u"ob"_qs << QStringList{u"new"_qs, u"next"_qs, u"next"_qs}
            << QStringList{u"Bob"_qs, u"Jobber"_qs, u"No more found"_qs} << QString();
        QTest::newRow("full name") << 1 << u"zorro"_qs << QStringList{u"new"_qs}
                                   << QStringList{u"Zed"_qs} << QString();
        QTest::newRow("evening phone") << 2 << u"0101"_qs << QStringList{u"new"_qs}
                                       << QStringList{u"Zed"_qs} << QString();
        // One digit is enough for a player number; the minimum of two characters tested below is
        // for text searches such as the alias.
        QTest::newRow("player number") << 3 << u"3"_qs << QStringList{u"new"_qs}
                                       << QStringList{u"Bob"_qs} << QString();
        QTest::newRow("an inactive player is not found")
            << 0 << u"ghost"_qs << QStringList{u"new"_qs} << QStringList{u"No record found"_qs}
            << QString();
        QTest::newRow("no match") << 1 << u"xyz"_qs << QStringList{u"new"_qs}
                                  << QStringList{u"No record found"_qs} << QString();
        // A refused search moves nothing, so the line and card expected are those of Amy, shown
        // since loading.
        QTest::newRow("one character") << 0 << u"b"_qs << QStringList{u"new"_qs}
                                       << QStringList{u"Amy"_qs}
                                       << u"You must be searching at least 2 characters or digits."_qs;
        // The limit is the record count of 6, which includes the inactive record, not the five
        // listed lines.
        QTest::newRow("number beyond the count")
            << 3 << u"9"_qs << QStringList{u"new"_qs} << QStringList{u"Amy"_qs}
            << u"You have 6 entries in your player database."_qs;
    }
    void searches() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        Column c;
        c.panel->optSearchBank()->setSelected(field);
        QLineEdit* box = c.panel->txtSearchBank();
        QTest::keyClicks(box, text);
        for (int i = 0; i < steps.size(); ++i) {
            QPushButton* button =
                steps[i] == u"new" ? c.panel->cmdSearchBank() : c.panel->cmdNext();
            // For a "next" step this also proves that the search before it enabled the button.
            QVERIFY(button->isEnabled());
            button->click();
            // The notices are the expected values starting with "No "; they appear in the search
            // box itself, in place of the text searched for.
            if (shown[i].startsWith(u"No ")) {
                QCOMPARE(box->text(), shown[i]);
                QVERIFY(c.panel->Timer1().isActive());
                // Waits for the timer to put the search text back; the macro's default limit of 5
                // s leaves ample room for the 1 s notice.
                QTRY_COMPARE(box->text(), text);
                QVERIFY(!c.panel->cmdNext()->isEnabled());
            } else {
                // The first 8 characters of a line are the padded alias, so trimming them gives
                // the name to compare.
                QCOMPARE(c.shownLine().left(8).trimmed(), shown[i]);
                QCOMPARE(c.box(0), shown[i]);
            }
        }
        QCOMPARE(c.t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // The highlight is checked only when the last step found someone. Refused searches carry a
        // message, and the alias row ends on a notice, so both are passed over.
        if (message.isEmpty() && !shown.last().startsWith(u"No ")) {
            QVERIFY(c.panel->Timer2().isActive());
            // Maps the search option to the card box that is highlighted: full name to box 1,
            // evening phone to box 8, and both alias and player number to the alias in box 0.
            const int found = field == 1 ? 1 : field == 2 ? 8 : 0;
            QVERIFY(c.panel->txtBank(found)->font().bold());
            // The bold type is temporary, so its end is waited for.
            QTRY_VERIFY(!c.panel->txtBank(found)->font().bold());
        }
    }

    // A key a box's filter refuses is not entered and shows that box's message.
    void keyFilters_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("message");
        QTest::newRow("alias") << 0 << QChar(u'!') << u"Only letters & Digits are allowed for Alias."_qs;
        QTest::newRow("full name") << 1 << QChar(u'7') << u"Only letters are allowed for name."_qs;
        QTest::newRow("day phone") << 6 << QChar(u'a')
                                   << u"Only digits are allowed for the phone's fields."_qs;
        QTest::newRow("extension") << 7 << QChar(u'.')
                                   << u"Only digits are allowed for the phone's fields."_qs;
        QTest::newRow("evening phone") << 8 << QChar(u'x')
                                       << u"Only digits are allowed for the phone's fields."_qs;
        QTest::newRow("street takes anything") << 2 << QChar(u'#') << QString();
    }
    void keyFilters() {
        QFETCH(int, box);
        QFETCH(QChar, key);
        QFETCH(QString, message);
        Column c;
        const QString before = c.box(box);
        QLineEdit* e = c.panel->txtBank(box);
        e->setFocus();
        // Puts the caret at the end with nothing selected, so an accepted key is appended and
        // `before + key` holds; with the text selected, the key would replace it.
        e->end(false);
        QTest::keyClick(e, key.toLatin1());
        if (message.isEmpty()) {
            QCOMPARE(c.box(box), before + key);
            // The save button doubles as the sign of an unsaved change: an accepted key enables
            // it, and a refused one must leave it disabled.
            QVERIFY(c.panel->cmdBank(4)->isEnabled());
            QVERIFY(c.t.messages.texts().isEmpty());
        } else {
            QCOMPARE(c.box(box), before);
            QVERIFY(!c.panel->cmdBank(4)->isEnabled());
            QCOMPARE(c.t.messages.texts(), QStringList{message});
        }
    }

    // Adding a player: the caption names his id to be, the boxes take his data as the
    // leaving checks make it, and Save writes him, lists him in his place and shows him.
    void addsAPlayer() {
        Column c;
        c.panel->cmdBank(0)->click();
        // The new id is the record count plus one, 6 + 1 = 7; the inactive record's number 4 is
        // not reused.
        QCOMPARE(c.panel->title(), u"Adding new player / bank Id#7"_qs);
        QCOMPARE(c.panel->cmdBank(0)->text(), u"Cancel"_qs);
        QVERIFY(!c.panel->List1()->isEnabled());
        QCOMPARE(c.box(0), QString());
        c.type(0, u"CARL"_qs);
        c.type(1, u"carl  de-la cruz"_qs);
        // This box is the last one typed in, and `click()` on a button does not itself move the
        // focus. Its text must reach the file in capitals all the same.
        c.type(5, u"k1a 0b1"_qs);
        c.panel->optSex()->option(0)->click();
        c.panel->cmdBank(4)->click();
        QVERIFY2(c.t.messages.texts().isEmpty(), qPrintable(c.t.messages.texts().join(u'|')));
        QCOMPARE(c.panel->title(), u"Player database Id#7"_qs);
        QCOMPARE(c.box(1), u"Carl De-La Cruz"_qs);
        QCOMPARE(c.shownLine(), u"Carl     0007 Carl De-La Cruz"_qs);
        // The aliases now run Amy, Bob, Carl, Cy, Jobber, Zed, which puts Carl at row 2 although
        // his record is the last in the file.
        QCOMPARE(c.shownRow(), 2);
        QCOMPARE(c.m.playerCount, 7);
        QVERIFY(!c.panel->cmdBank(4)->isEnabled());
        QVERIFY(c.panel->List1()->isEnabled());
        const QByteArray bytes = c.file();
        // The count for the whole file is kept in record 1, so adding a player changes that record
        // as well as appending record 7.
        QCOMPARE(players::recordOf(bytes, 1).RecordCount, 7);
        const PlayerRecord r = players::recordOf(bytes, 7);
        QCOMPARE(r.Alias.text(), u"Carl"_qs);
        QCOMPARE(r.Zip.text(), u"K1A 0B1"_qs);
        QCOMPARE(r.Male, -1);
    }

    // An edit saved: the record rewritten, the line rewritten in place, and the open
    // tournament's registration following the card only when it belongs to this database.
    void savesAnEdit_data() {
        QTest::addColumn<bool>("linked");
        QTest::newRow("tournament of this database") << true;
        QTest::newRow("tournament of another database") << false;
    }
    void savesAnEdit() {
        QFETCH(bool, linked);
        Column c;
        AppContext& a = c.t.app();
        // Tells whether the open tournament belongs to this database. Without that link, player id
        // 2 in the tournament need not mean Amy, so her registration must be left alone.
        a.records.dbLinked = linked;
        a.mytour.PlayerId(1) = 2;
        a.mytour.Alias(1) = u"Amy"_qs;
        a.mytour.Sex(1) = 2;
        c.m.addRegistration(RegisteredPlayer::of(a.mytour, 1));
        // Taken after the registration is added and before the edit, as the base for the
        // comparison at the end.
        const QString line1 = registrationLines(c.m).at(0);
        c.type(1, u"amy  beth adams"_qs);
        c.panel->optSex()->option(0)->click();
        QVERIFY(c.panel->cmdBank(4)->isEnabled());
        c.panel->cmdBank(4)->click();
        QVERIFY2(c.t.messages.texts().isEmpty(), qPrintable(c.t.messages.texts().join(u'|')));
        QCOMPARE(players::recordOf(c.file(), 2).FullName.text(), u"Amy Beth Adams"_qs);
        QCOMPARE(c.m.list1.line(0).text, u"Amy      0002 Amy Beth Adams"_qs);
        QVERIFY(!c.panel->cmdBank(4)->isEnabled());
        // The registration starts with sex 2, and option 0 on the card corresponds to 1. It
        // therefore changes to 1 when linked and stays 2 when not.
        QCOMPARE(a.mytour.Sex(1), linked ? 1 : 2);
        // Compares two truth values: the registration line must differ exactly when the tournament
        // is linked.
        QCOMPARE(registrationLines(c.m).at(0) != line1, linked);
    }

    // Unsaved edits are offered before another line or another search field replaces them,
    // naming the alias the card was loaded with; Yes saves them, No drops them.
    void offersUnsavedEdits_data() {
        QTest::addColumn<bool>("otherLine"); // else another search field
        QTest::addColumn<int>("answer");
        QTest::newRow("another line, Yes") << true << int(Msg::Yes);
        QTest::newRow("another line, No") << true << int(Msg::No);
        QTest::newRow("another field, Yes") << false << int(Msg::Yes);
        QTest::newRow("another field, No") << false << int(Msg::No);
    }
    void offersUnsavedEdits() {
        QFETCH(bool, otherLine);
        QFETCH(int, answer);
        Column c;
        c.type(11, u"left-handed"_qs);
        c.t.app().myplayer.Alias = u"Other"_qs; // a later read does not change whom the card holds
        // Queued before the click, because the question is asked and answered while the click is
        // being handled.
        c.t.messages.answerNext(answer);
        if (otherLine)
            QTest::mouseClick(c.panel->List1()->viewport(), Qt::LeftButton, {},
                              c.panel->List1()->visualRect(c.m.list1.index(1)).center());
        else
            c.panel->optSearchBank()->option(1)->click();
        QCOMPARE(c.t.messages.texts(), QStringList{u"Save change to Amy?"_qs});
        // Amy's record is read from disk for either answer: Yes must have written the note, and No
        // must have left it empty.
        QCOMPARE(players::recordOf(c.file(), 2).Note.text(),
                 answer == Msg::Yes ? u"left-handed"_qs : QString());
        QVERIFY(!c.panel->cmdBank(4)->isEnabled());
        // Row 1 is Bob, so choosing another line replaces the card; choosing another search field
        // keeps Amy on it.
        QCOMPARE(c.box(0), otherLine ? u"Bob"_qs : u"Amy"_qs);
    }

    // Cancel of an add shows the list's player again.
    void cancelsAnAdd() {
        Column c;
        c.panel->cmdBank(0)->click();
        c.type(0, u"Dan"_qs);
        // The same button starts and cancels an add; its caption is "Cancel" in between. The alias
        // already typed is dropped without a question.
        c.panel->cmdBank(0)->click();
        QVERIFY(c.t.messages.texts().isEmpty());
        QCOMPARE(c.panel->title(), u"Player database Id#2"_qs);
        QCOMPARE(c.panel->cmdBank(0)->text(), u"Add"_qs);
        QCOMPARE(c.box(0), u"Amy"_qs);
        QVERIFY(c.panel->List1()->isEnabled());
        QVERIFY(c.panel->Command2()->isEnabled());
        // Starting an add must not reserve a record: the file still has exactly six.
        QCOMPARE(c.file().size(), 6 * PlayerRecLen);
    }

    // A write that fails (the disk is full) tells the user and changes nothing: not the file,
    // not the list, not the count, not the card.
    void failingWriteChangesNothing() {
        Column c;
        const QByteArray before = c.file();
        c.panel->cmdBank(0)->click();
        c.type(0, u"Dan"_qs);
        c.panel->optSex()->option(0)->click();
        {
            // The limit equals the present size, so record 7 cannot be appended while writes
            // inside the first six records remain possible. The block ends the limit right after
            // the save.
            players::FileSizeLimit full(before.size());
            c.panel->cmdBank(4)->click();
        }
        QCOMPARE(c.t.messages.texts(),
                 QStringList{u"Not able to save player, please verify that the file "_qs +
                             c.path + u" is not read-only and retry."_qs});
        QCOMPARE(c.file().left(before.size()), before);
        // Record 1 lies within the limit and could have been rewritten, so this shows that the
        // count was not raised for a player who was never stored.
        QCOMPARE(players::recordOf(c.file(), 1).RecordCount, 6);
        QCOMPARE(c.m.list1.count(), 5);
        QCOMPARE(c.m.playerCount, 6);
        QCOMPARE(c.panel->title(), u"Adding new player / bank Id#7"_qs);
        QCOMPARE(c.box(0), u"Dan"_qs);
        // The add stays open with its data and the save button enabled, so the user can retry
        // without typing again.
        QVERIFY(c.panel->cmdBank(4)->isEnabled());
    }

    // At its real size every caption of the column shows whole.
    void captionsShowWhole() {
        Column c;
        QCOMPARE(c.panel->size(), twips::size(4410, 7635));
        const auto fits = [](QWidget* w, const QString& text, int room) {
            const int needed = w->fontMetrics().horizontalAdvance(text);
            return needed <= room;
        };
        for (QLabel* l : c.panel->findChildren<QLabel*>()) {
            // Labels with no text or with a picture have no caption to measure.
            if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
            QVERIFY2(fits(l, l->text(), l->contentsRect().width()), qPrintable(l->text()));
            QVERIFY2(c.panel->rect().contains(l->geometry()), qPrintable(l->text()));
        }
        // The 8 pixels added for push and tool buttons leave room for the frame around the text.
        // For the other buttons the size hint already includes the mark and its spacing.
        for (QAbstractButton* b : c.panel->findChildren<QAbstractButton*>()) {
            if (b->text().isEmpty()) continue;
            // A push button's text within its frame; an option or check box whole, mark included.
            const int needed = qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)
                                   ? b->fontMetrics().horizontalAdvance(b->text()) + 8
                                   : b->sizeHint().width();
            QVERIFY2(needed <= b->width(), qPrintable(b->text()));
            // A caption may fit its own button and still be cut off by the panel's edge, so the
            // position is checked too.
            QVERIFY2(c.panel->rect().contains(b->geometry()), qPrintable(b->text()));
        }
        // The longest list line shows whole in List1.
        QListView* list = c.panel->List1();
        // Measured against the viewport, which leaves out the frame and any scroll bar and is the
        // width a line really has.
        QVERIFY(list->fontMetrics().horizontalAdvance(u"Jobber   0005 Jo Ber"_qs) <
                list->viewport()->width());
    }
};

// Supplies `main()` with the application object widgets need. The `.moc` include after it is
// required because a class with `Q_OBJECT` is defined in this source file and not in a header.
QTEST_MAIN(TestPlayerDatabasePanel)
#include "tst_playerdatabasepanel.moc"
