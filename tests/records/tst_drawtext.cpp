/*
 * Checks the texts that drawtext makes from a tournament's draw day, month, year and time. Each
 * data row pairs a function that builds a record with one that formats it and the exact text
 * expected, blanks included. The one test body runs whichever pair its row holds.
 */
#include "records/DrawText.h"

#include <QTest>
#include <functional>

namespace {
// The draw of 05 March 2008 at 07:30 PM, as the setup lists store it.
TourRecord drawn() {
    TourRecord r;
    r.DrawDay = QStringLiteral("05");
    r.DrawMonth = QStringLiteral("March");
    r.DrawYear = QStringLiteral("2008");
    r.DrawTime = QStringLiteral("07:30 PM");
    return r;
}
} // namespace

using Record = std::function<TourRecord()>;
using Text = std::function<QString(const TourRecord&)>;
// QTest columns carry their values as metatypes, so both function types must be declared before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Record)
Q_DECLARE_METATYPE(Text)

class TestDrawText : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<Record>("record");
        QTest::addColumn<Text>("text");
        QTest::addColumn<QString>("expected");
        const Text slash = [](const TourRecord& r) { return drawtext::dateAndTime(r, u" / "); };
        const Text labelled = [](const TourRecord& r) {
            return drawtext::orNotSet(r, u"Draw time: ");
        };
        const Text bare = [](const TourRecord& r) { return drawtext::orNotSet(r); };
        const Text brief = [](const TourRecord& r) { return drawtext::shortDate(r); };
        // Only the day becomes "xx"; month, year and time stay set. That alone must turn the text
        // into "Not set".
        const Record unset = [] {
            TourRecord r = drawn();
            r.DrawDay = QStringLiteral("xx");
            return r;
        };
        // A record whose draw fields were never written: NUL bytes on disk.
        const Record blank = [] { return TourRecord{}; };
        // Each text is one character shorter than its field, so the record pads it: "5 " and "7:30
        // PM ". The padding shows in the expected text.
        const Record oneDigit = [] {
            TourRecord r = drawn();
            r.DrawDay = QStringLiteral("5");
            r.DrawTime = QStringLiteral("7:30 PM");
            return r;
        };
        QTest::newRow("set") << Record(drawn) << slash << u"05 March 2008 / 07:30 PM"_qs;
        QTest::newRow("set, labelled") << Record(drawn) << labelled
                                       << u"Draw time: 05 March 2008 / 07:30 PM"_qs;
        QTest::newRow("set, bare") << Record(drawn) << bare << u"05 March 2008 / 07:30 PM"_qs;
        QTest::newRow("stored widths") << oneDigit << slash << u"5  March 2008 / 7:30 PM "_qs;
        QTest::newRow("day unset") << unset << labelled << u"Draw time: Not set"_qs;
        // The label appears here even though the caller passed none.
        QTest::newRow("day unset, bare") << unset << bare << u"Draw time: Not set"_qs;
        // The blank month adds nothing while the other fields keep their width. Before the slash:
        // 2 for the day, two single spaces, 4 for the year and 1 of the separator, 9 in all. After
        // it: 1 and 8 for the time, again 9.
        QTest::newRow("never written") << blank << slash << u"         /         "_qs;
        QTest::newRow("never written, labelled") << blank << labelled
                                                 << u"Draw time:          /         "_qs;
        QTest::newRow("short") << Record(drawn) << brief << u"Mar 05/08"_qs;
        // The short form has no "Not set" case: the "xx" is printed as it stands.
        QTest::newRow("short, unset") << unset << brief << u"Mar xx/08"_qs;
        QTest::newRow("short, never written") << blank << brief << u"   /  "_qs;
    }
    void texts() {
        QFETCH(Record, record);
        QFETCH(Text, text);
        QFETCH(QString, expected);
        QCOMPARE(text(record()), expected);
    }
};

QTEST_GUILESS_MAIN(TestDrawText)
#include "tst_drawtext.moc"
