/*
 * Here the draw date and entry limits are changed through the setup lists, and the tests compare
 * the stored record, the list position and the exact messages. Choices are made by list index, not
 * by value, so much of the arithmetic below converts between the two. The order of the choices
 * matters: a day is checked against the month and year chosen so far, and an entry limit against
 * the other limit and the registered players.
 */
#include "setup/DrawDate.h"
#include "support/TestContext.h"

#include <QTest>

namespace {
// The tail of the message used when February has no year chosen. Messages are compared letter for
// letter, so its wording must match the program's.
const QString askYear = u". Day will be change to the 28th. (Set the year first to insert the 29th)"_qs;

// Years are list entries: 2008 is entry 6.
int yearEntry(int year) {
    // Entry 1 is 2003 and entry 0 is the placeholder, so 2009 gives 7. With 49 entries in the
    // list, the last year is 2050.
    return year - 2002;
}

// Fills slots 1 to n. The record is set first because the registration is built from it.
void registerPlayers(AppContext& c, int n) {
    for (int k = 1; k <= n; ++k) {
        c.mytour.Sex(k) = 1;
        c.players.addRegistration(RegisteredPlayer::of(c.mytour, k));
    }
}
} // namespace

class TestDrawDate : public QObject {
    Q_OBJECT
private slots:
    void lastDay_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("last");
        QTest::newRow("January") << 1 << 2009 << 31;
        // Year 0 stands for no year chosen and counts as a common year.
        QTest::newRow("February, no year") << 2 << 0 << 28;
        QTest::newRow("February 2008") << 2 << 2008 << 29;
        QTest::newRow("February 2009") << 2 << 2009 << 28;
        QTest::newRow("February 2048") << 2 << 2048 << 29;
        QTest::newRow("April") << 4 << 2008 << 30;
        QTest::newRow("June") << 6 << 2008 << 30;
        QTest::newRow("September") << 9 << 2008 << 30;
        QTest::newRow("November") << 11 << 2008 << 30;
        QTest::newRow("December") << 12 << 2008 << 31;
    }
    void lastDay() {
        QFETCH(int, month);
        QFETCH(int, year);
        // QTEST compares the result with the data column of that name, so the string must match
        // the column's name.
        QTEST(drawdate::lastDay(month, year), "last");
    }

    // A day the month does not have is moved, with the message, and stored corrected.
    void fixDay_data() {
        QTest::addColumn<int>("year");  // entry, 0 none
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // The day is chosen before the month, so 31 stands until April arrives and then drops to
        // 30.
        QTest::newRow("31 then April")
            << 0 << 31 << 4 << u"There is no 31st in April. Day will be change to the 30th"_qs
            << u"30"_qs;
        QTest::newRow("29 February, no year")
            << 0 << 29 << 2 << u"There is no 29 in February"_qs + askYear << u"28"_qs;
        QTest::newRow("29 February 2008") << yearEntry(2008) << 29 << 2 << QString() << u"29"_qs;
        QTest::newRow("30 February 2009")
            << yearEntry(2009) << 30 << 2
            << u"There is no 30 in February-2009. Day will be change to the 28th"_qs << u"28"_qs;
        QTest::newRow("30 February 2008")
            << yearEntry(2008) << 30 << 2
            << u"There is no 30 in February-2008. Day will be change to the 29th"_qs << u"29"_qs;
        QTest::newRow("31 March") << 0 << 31 << 3 << QString() << u"31"_qs;
    }
    void fixDay() {
        QFETCH(int, year);
        QFETCH(int, day);
        QFETCH(int, month);
        TestContext t;
        AppContext& c = t.app();
        // Year and day are set first, so that choosing the month is what triggers the correction.
        // Choosing February before the day would test the day's handler instead.
        setup::setList(SetupList::DrawYear, year);
        setup::setList(SetupList::DrawDay, day);
        setup::setList(SetupList::DrawMonth, month);
        QFETCH(QString, message);
        QCOMPARE(t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QTEST(c.mytour.DrawDay.text(), "stored");
        QTEST(c.setup.drawDay().text(), "stored");
        QCOMPARE(c.mytour.DrawMonth.text(), c.setup.drawMonth().text());
    }

    // With 29 February 2008 set, the year placeholder moves the day to the 28th.
    void yearPlaceholderAfterLeapDay() {
        TestContext t;
        AppContext& c = t.app();
        // Year and month come before the day, so the 29th is valid when chosen and no message
        // appears before the year is taken away.
        setup::setList(SetupList::DrawYear, yearEntry(2008));
        setup::setList(SetupList::DrawMonth, 2);
        setup::setList(SetupList::DrawDay, 29);
        QVERIFY(t.messages.texts().isEmpty());
        QCOMPARE(c.records.tourDateText, u"Feb 29/08"_qs);
        setup::setList(SetupList::DrawYear, 0);
        QCOMPARE(t.messages.texts(), QStringList{u"There is no 29 in February"_qs + askYear});
        QCOMPARE(c.mytour.DrawDay.text(), u"28"_qs);
        QCOMPARE(c.mytour.DrawYear.text(), u"xxxx"_qs);
        // The short date takes the last two characters of the year, so the placeholder "xxxx"
        // shows as "xx" just as 2008 shows as "08".
        QCOMPARE(c.records.tourDateText, u"Feb 28/xx"_qs);
    }

    // The sizes include the placeholder where there is one: 31 days and one make 32, and 96
    // quarter hours and one make 97. Noon is at entry 49, since 48 quarter hours from midnight at
    // entry 1 make 12 hours. The handlers turn indexes into values, so a lost or added entry would
    // shift what is stored.
    void lists() {
        SetupModel f;
        QCOMPARE(f.drawDay().items.size(), 32);
        QCOMPARE(f.drawMonth().items.size(), 13);
        QCOMPARE(f.drawYear().items.value(1), u"2003"_qs);
        QCOMPARE(f.drawYear().items.size(), 49);
        QCOMPARE(f.drawTime().items.size(), 97);
        QCOMPARE(f.drawTime().items.value(49), u"12:00 PM"_qs);
        QCOMPARE(f.maxEntries().items.size(), 64);
        QCOMPARE(f.minEntries().items.size(), 63);
    }

    // 10 registered players, a maximum of 16.
    void entries_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("maximum");
        // This refusal does not restore the old maximum of 16: the limit falls to the 10 players
        // registered. The two refusals that involve the minimum do go back to 16.
        QTest::newRow("below the registrations")
            << 2 << 8
            << u"You may not set the 'Maximum entry' to a number less then the currently "
               "registered amount of players.  Remove some registration and retry."_qs
            << 10;
        QTest::newRow("below both")
            << 12 << 8
            << u"You may not set the 'Maximum entry' lower than the 'Minimum entry' and/or less "
               "then the currently registered amount of players. Please adjust 'Minimum' entry "
               "and remove some registration."_qs
            << 16;
        QTest::newRow("below the minimum")
            << 12 << 11
            << u"You may not set the 'Maximum entry' lower or equal to the 'Minimum entry'. "
               "Please adjust 'Minimum' entry first."_qs
            << 16;
        QTest::newRow("equal to the minimum") << 12 << 12 << QString() << 12;
        QTest::newRow("equal to the registrations") << 2 << 10 << QString() << 10;
        // The placeholder is stored as 1 and means no maximum, so neither the registrations nor
        // the minimum stands against it.
        QTest::newRow("placeholder") << 12 << 1 << QString() << 1;
    }
    void entries() {
        QFETCH(int, minimum);
        QFETCH(int, chosen);
        TestContext t;
        AppContext& c = t.app();
        registerPlayers(c, 10);
        // The maximum is raised first because the minimum may not exceed it. Its entry i means i +
        // 1 players, so 15 is 16; the minimum's entry i means i + 2, so 12 is entry 10.
        setup::setList(SetupList::MaxEntries, 15);
        setup::setList(SetupList::MinEntries, minimum - 2);
        QCOMPARE(c.mytour.MaxEntries, qint16(16));
        QCOMPARE(c.mytour.MinEntries, qint16(minimum));
        // Clears what the preparation may have shown, leaving just the messages of the choice
        // under test.
        t.messages.clear();
        setup::setList(SetupList::MaxEntries, chosen - 1);
        QFETCH(QString, message);
        QCOMPARE(t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QFETCH(int, maximum);
        QCOMPARE(c.mytour.MaxEntries, qint16(maximum));
        QCOMPARE(c.setup.maxEntries().index, maximum > 1 ? maximum - 1 : 0);
        // The flag must be down again after a refusal too, when the list has been set back by the
        // program.
        QVERIFY(!c.inCode);
    }

    void minimumAboveMaximum() {
        TestContext t;
        AppContext& c = t.app();
        setup::setList(SetupList::MaxEntries, 15);
        setup::setList(SetupList::MinEntries, 3);
        // Written as value less 2, the minimum's index offset. A minimum of 16 equals the maximum
        // and is accepted, while 17 is refused and the list returns to entry 14.
        setup::setList(SetupList::MinEntries, 16 - 2);
        QVERIFY(t.messages.texts().isEmpty());
        QCOMPARE(c.mytour.MinEntries, qint16(16));
        setup::setList(SetupList::MinEntries, 17 - 2);
        QCOMPARE(t.messages.texts(),
                 QStringList{u"You may not set the 'Minimum entry' higher than the 'Maximum "
                             "entry'. Please adjust 'Maximum' entry first."_qs});
        QCOMPARE(c.mytour.MinEntries, qint16(16));
        QCOMPARE(c.setup.minEntries().index, 14);
        // Without a maximum any minimum goes.
        setup::setList(SetupList::MaxEntries, 0);
        setup::setList(SetupList::MinEntries, 62);
        QCOMPARE(c.mytour.MinEntries, qint16(64));
    }
};

QTEST_GUILESS_MAIN(TestDrawDate)
#include "tst_drawdate.moc"
