/*
 * Tests ListCombo, a drop-down list that emits click when its selection changes, by code or by
 * key, and can read the selected entry as the number it starts with. Most tests share the four
 * entries that fill adds and refer to them by index. One test instead shows a real window and has
 * windowink look for text that is cut off.
 */
#include "platform/ui/ListCombo.h"
#include "support/WindowInk.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
// The order matters to the callers: index 0 is "05 min.", 2 is "120 min." and 3 is "none", the one
// entry without a number.
void fill(ListCombo& list) {
    for (const char* e : {"05 min.", "10 min.", "120 min.", "none"})
        list.addEntry(QString::fromLatin1(e));
}
} // namespace

class TestListCombo : public QObject {
    Q_OBJECT
private slots:
    void fillingSelectsNothingAndClicksNothing() {
        ListCombo list;
        QSignalSpy clicks(&list, &ListCombo::click);
        fill(list);
        // A plain QComboBox selects the first entry added to an empty list. Here the index has to
        // stay at -1, with no click, until something is chosen.
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(list.leadingNumber(), 0);
        QVERIFY(clicks.isEmpty());
        list.setListIndex(1);
        list.addEntry(u"15 min."_qs); // a list with a selection keeps it
        QCOMPARE(list.listIndex(), 1);
        QCOMPARE(clicks.size(), 1);
    }

    void selectingClicksWhoeverMadeIt() {
        ListCombo list;
        fill(list);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QSignalSpy clicks(&list, &ListCombo::click);
        list.setListIndex(2);
        QCOMPARE(clicks.size(), 1);
        list.setListIndex(2); // the entry already selected
        QCOMPARE(clicks.size(), 1);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Up);
        // Up moves from index 2 to 1 and counts as one click, just like a selection made by code.
        QCOMPARE(list.listIndex(), 1);
        QCOMPARE(clicks.size(), 2);
    }

    // With its narrow arrow the closed list holds its entries, and the open list, wider than
    // the closed one, shows each of them whole: plain and with the program's face.
    void theOpenListShowsEveryEntryWhole_data() {
        QTest::addColumn<bool>("programsFace");
        QTest::newRow("plain") << false;
        QTest::newRow("program's face") << true;
    }
    void theOpenListShowsEveryEntryWhole() {
        QFETCH(bool, programsFace);
        // The font belongs to the whole application, so it is kept here and set back at the end
        // for the tests that follow.
        const QFont before = QApplication::font();
        if (programsFace) windowink::useTheProgramsFace();
        QWidget window;
        auto* list = new ListCombo(&window);
        list->setNarrowArrow();
        for (const char* e : {"00:00 AM", "07:30 PM", "11:45 PM"})
            list->addEntry(QString::fromLatin1(e));
        // The width is measured in the font now in force, which is why it comes after the choice
        // of face. The 20 pixels beyond the text leave room for the frame and the narrow arrow.
        list->resize(list->fontMetrics().horizontalAdvance(u"00:00 AM"_qs) + 20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(windowink::cutControls(&window), QStringList());
        QCOMPARE(windowink::cutOpenLists(&window), QStringList());
        QApplication::setFont(before);
    }

    void theEntryReadsAsTheNumberItStartsWith_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("number");
        // The leading zero does not make the number octal or stop the reading: "05" gives 5. An
        // entry without digits gives 0, the same as no selection at all.
        QTest::newRow("05") << 0 << 5;
        QTest::newRow("120") << 2 << 120;
        QTest::newRow("no number") << 3 << 0;
    }
    void theEntryReadsAsTheNumberItStartsWith() {
        QFETCH(int, index);
        QFETCH(int, number);
        ListCombo list;
        fill(list);
        list.setListIndex(index);
        QCOMPARE(list.leadingNumber(), number);
    }
};

QTEST_MAIN(TestListCombo)
#include "tst_listcombo.moc"
