/*
 * Each row alters a prepared tournament record, applies it to the setup window's model, and then
 * examines both the model and the record. The record has to be looked at again because applying it
 * also corrects values that the lists cannot show. Whatever the row, applying must raise no
 * message, play no sound and show no advice banner.
 */
#include "records/SetTour.h"
#include "records/PayoutTable.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using Change = std::function<void(TourRecord&)>;
using Check = std::function<bool(const AppContext&)>;
} // namespace

// Applying a stored tournament runs each option's and list's own handler, silently.
class TestApplySetup : public QObject {
    Q_OBJECT
private slots:
    void applied_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<Check>("check");
        // Stored choices count from 1 and selections from 0, so GameType 4 becomes selection 3.
        // What the row does not set, such as the date and the limit of 16, comes from the record
        // prepared by applied().
        QTest::newRow("every control") << Change([](TourRecord& r) {
            r.GameType = 4;
            r.OtherGame = u"Rotation"_qs;
            r.CalcOption = 1;
            r.BreakOption = 1;
            r.OpenWomen = -1;
        }) << Check([](const AppContext& c) {
            const SetupModel& f = c.setup;
            return f.drawDay().text() == u"05" && f.drawMonth().text() == u"March" &&
                   f.drawYear().text() == u"2008" && f.drawTime().text() == u"07:30 PM" &&
                   f.gameChoice().selected == 3 && f.otherGameVisible() &&
                   f.eliminationChoice().selected == 1 && f.handicapChoice().selected == 1 &&
                   f.calcuttaChoice().selected == 0 && f.calcuttaManagerVisible() &&
                   f.breakPoolChoice().selected == 0 && f.maxEntries().text() == u"16" &&
                   f.minEntries().text() == u"02" && f.openTo(0) && f.openTo(1) && !f.openTo(2) &&
                   f.openTo(3) && c.records.tourDateText == u"Mar 05/08" &&
                   c.mytour.Elimination == 2;
        });
        QTest::newRow("29 February 2008 stays") << Change([](TourRecord& r) {
            r.DrawDay = u"29"_qs;
            r.DrawMonth = u"February"_qs;
        }) << Check([](const AppContext& c) {
            return c.setup.drawDay().text() == u"29" && c.mytour.DrawDay.text() == u"29";
        });
        // February 2009 has 28 days, so 31 becomes 28 in the list and in the record. The user is
        // not told, unlike when the same correction follows a choice made in the lists.
        QTest::newRow("a day the month lacks: its last") << Change([](TourRecord& r) {
            r.DrawDay = u"31"_qs;
            r.DrawMonth = u"February"_qs;
            r.DrawYear = u"2009"_qs;
        }) << Check([](const AppContext& c) {
            return c.setup.drawDay().text() == u"28" && c.mytour.DrawDay.text() == u"28";
        });
        // Unknown text selects entry 0, and that entry's own text is written back over the stored
        // month.
        QTest::newRow("a month no list holds: the placeholder")
            << Change([](TourRecord& r) { r.DrawMonth = u"Smarch"_qs; })
            << Check([](const AppContext& c) {
                   return c.setup.drawMonth().index == 0 && c.mytour.DrawMonth.text() == u"xxxxxxxxx";
               });
        // An elimination outside the choices is reset to 0 in the record, while the selection
        // becomes -1.
        QTest::newRow("elimination and game out of range: none selected")
            << Change([](TourRecord& r) {
                   r.Elimination = 9;
                   r.GameType = -3;
               })
            << Check([](const AppContext& c) {
                   return c.setup.eliminationChoice().selected == -1 && c.mytour.Elimination == 0 &&
                          c.setup.gameChoice().selected == -1;
               });
        // The maximum wins: 12 is lowered to 8, not 8 raised to 12.
        QTest::newRow("maximum below the minimum") << Change([](TourRecord& r) {
            r.MaxEntries = 8;
            r.MinEntries = 12;
        }) << Check([](const AppContext& c) {
            return c.mytour.MaxEntries == 8 && c.mytour.MinEntries == 8 &&
                   c.setup.maxEntries().text() == u"08" && c.setup.minEntries().text() == u"08";
        });
    }
    void applied() {
        QFETCH(Change, change);
        TestContext t;
        AppContext& c = t.app();
        // Sound is switched on so that an empty list of played sounds means something.
        c.app.soundOff = false;
        c.records.localDbId = QStringLiteral("HALLDB01");
        t.completeSetup();
        SetDefaultPayouts(c.mytour.PayTable, 2);
        // The change comes after the preparation, so that it is the last word on the record before
        // it is applied.
        change(c.mytour);
        SetTour();
        QVERIFY(t.messages.texts().isEmpty());
        QVERIFY(t.sound.played().isEmpty());
        QVERIFY(!c.setup.adviceVisible());
        QFETCH(Check, check);
        // The check returns a single bool, so a failure names the row but not the condition. Split
        // the expression to find which one failed.
        QVERIFY(check(c));
    }
};

QTEST_GUILESS_MAIN(TestApplySetup)
#include "tst_applysetup.moc"
