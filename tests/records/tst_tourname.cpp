/*
 * Checks what UpdateTourName() and SetPubStat() show on the frame, its menu and the setup window,
 * and what they leave in the tournament record. Both take no arguments and work on the current
 * context, so each test makes a Naming object first, fills in the record and the other state,
 * calls the function and then reads the outcome through Naming. Naming listens to the frame's
 * change signal and collects the menu items that changed, so a test can tell an untouched item
 * from one that was set.
 */
#include "platform/RecordCodec.h"
#include "records/TourName.h"
#include "support/TestContext.h"

#include <QHash>
#include <QTest>

namespace {
// What the frame and the setup window show after a naming: the texts, the menu items that
// changed (each by its last value), and the web-status options ('1' enabled, '0' not).
struct Naming {
    TestContext t;
    Naming() {
        // The auto-save item is brought to its starting state before the connection is made, in
        // the frame and in last alike, so this does not count as a change.
        FrameState& f = t.app().app.frame;
        // As a new untitled tournament leaves it.
        f.setChecked(MenuItem::mnuTAS, false);
        f.setEnabled(MenuItem::mnuTAS, false);
        last.setChecked(MenuItem::mnuTAS, false);
        last.setEnabled(MenuItem::mnuTAS, false);
        // The signal names the item but not what changed about it, so caption, enabled and checked
        // are each compared with last. The lambda holds this, so a Naming object has to stay where
        // it was made.
        QObject::connect(&f, &FrameState::itemChanged, &f, [this, &f](MenuItem m) {
            const QString name = FrameState::itemName(m);
            if (f.caption(m) != last.caption(m)) captions[name] = f.caption(m);
            if (f.enabled(m) != last.enabled(m)) enabled[name] = f.enabled(m);
            if (f.checked(m) != last.checked(m)) {
                checked[name] = f.checked(m);
                // Taken at the moment of the change, because inCode is off again by the time the
                // test can look.
                checkedInCode = t.app().inCode;
            }
            // last follows the frame, so the next signal is compared with the values just seen.
            last.setCaption(m, f.caption(m));
            last.setEnabled(m, f.enabled(m));
            last.setChecked(m, f.checked(m));
        });
    }
    AppContext& c() { return t.app(); }
    QString text(FrameText which) { return c().app.frame.text(which); }
    // The line starts out empty, so an empty text means that nothing has written it.
    QString statusLine() {
        const QString s = text(FrameText::StatusLine);
        return s.isEmpty() ? u"(unchanged)"_qs : s;
    }
    // One digit for each of the options 0 to 4: "11100" means that 0, 1 and 2 can be chosen.
    QString optEnabled() {
        QString s;
        for (int i = 0; i <= 4; ++i) s += c().setup.webStatusEnabled(i) ? u'1' : u'0';
        return s;
    }
    // Gives the lowest checked option, or -1 if none is.
    int optChecked() {
        for (int i = 0; i <= 4; ++i)
            if (c().setup.webStatusChecked(i)) return i;
        return -1;
    }

    // A second frame state that serves only as the copy to compare with.
    FrameState last;
    QHash<QString, QString> captions;
    // An item that did not change has no entry, so tests choose the default of value() with care
    // or ask contains().
    QHash<QString, bool> enabled, checked;
    bool checkedInCode = false;
};
} // namespace

class TestTourName : public QObject {
    Q_OBJECT
private slots:
    void theNameAndItsCaptions_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("elimination");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("setupCaption");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("autoSave");
        // Elimination 2 adds "Double elimination" to the setup caption, 1 adds "Single
        // elimination" and 0 adds nothing.
        const QString m = u"Marovex / Tournament "_qs;
        // The name is the title without its ending and with the first letter in upper case.
        QTest::newRow("saved") << u"spring open.tor"_qs << 2 << u"Spring open"_qs
                               << m + u"Spring open / Double elimination / Setup"_qs
                               << u"Spring open tournament setup..."_qs << true;
        QTest::newRow("any case") << u"finals.Tor"_qs << 1 << u"Finals"_qs
                                  << m + u"Finals / Single elimination / Setup"_qs
                                  << u"Finals tournament setup..."_qs << true;
        // Only a ".tor" at the very end is removed. The same letters at the start of ".Tornado"
        // stay.
        QTest::newRow("only the ending goes")
            << u"big.Tornado.TOR"_qs << 0 << u"Big.Tornado"_qs << m + u"Big.Tornado / Setup"_qs
            << u"Big.Tornado tournament setup..."_qs << true;
        // Blanks at both ends are dropped before the first letter is raised; without that the
        // blank would be taken for it.
        QTest::newRow("no ending")
            << u"  league night "_qs << 0 << u"League night"_qs << m + u"League night / Setup"_qs
            << u"League night tournament setup..."_qs << true;
        // A title of blanks gives an empty name, and the captions are still built around it. It
        // does not count as untitled, so auto-save goes on.
        QTest::newRow("blank") << u"   "_qs << 0 << QString() << m + u" / Setup"_qs
                               << u" tournament setup..."_qs << true;
        QTest::newRow("new") << u"Untitled.tor"_qs << 0 << u"Untitled"_qs
                             << m + u"Untitled / Setup"_qs << u"Untitled tournament setup..."_qs
                             << false;
        // "untitled" anywhere in the title, in either case, keeps auto-save off.
        QTest::newRow("untitled inside") << u"myuntitledCopy.tor"_qs << 0 << u"MyuntitledCopy"_qs
                                         << m + u"MyuntitledCopy / Setup"_qs
                                         << u"MyuntitledCopy tournament setup..."_qs << false;
    }
    void theNameAndItsCaptions() {
        QFETCH(QString, title);
        QFETCH(int, elimination);
        QFETCH(bool, autoSave);
        Naming n;
        TourRecord& r = n.c().mytour;
        r.FileTitle = title;
        r.FilePath = n.c().dataPath + title;
        r.Elimination = qint16(elimination);
        // Starts from the opposite value, so the check below passes only if the call sets it.
        n.c().records.autoSave = !autoSave;
        UpdateTourName();
        QTEST(r.TourName.text(), "name");
        QTEST(n.text(FrameText::TourLabel), "name");
        QTEST(n.c().setup.windowCaption(), "setupCaption");
        QTEST(n.captions.value(u"mnuTourSet"_qs), "menu");
        QCOMPARE(n.text(FrameText::PoolCaption), (n.c().dataPath + title).trimmed());
        QCOMPARE(n.c().records.autoSave, autoSave);
        // The item starts unchecked and disabled. Switching it on appears as a change, while for
        // an untitled title there is no entry and value() gives false.
        QCOMPARE(n.checked.value(u"mnuTAS"_qs), autoSave);
        QCOMPARE(n.enabled.value(u"mnuTAS"_qs), autoSave);
        if (autoSave) {
            // The save item gives way to auto-save, changed with inCode set.
            QCOMPARE(n.captions.value(u"mnuSave"_qs), u"Auto save ON"_qs);
            // The default is true, so a missing entry fails here instead of passing for a disabled
            // item.
            QCOMPARE(n.enabled.value(u"mnuSave"_qs, true), false);
            QVERIFY(n.checkedInCode);
        } else {
            QVERIFY(!n.captions.contains(u"mnuSave"_qs));
        }
        // inCode has to be off again after the call, whatever it was set to on the way.
        QVERIFY(!n.c().inCode);
        QVERIFY(n.c().setup.locationLine().contains(r.TourName.text() + u" tournament"_qs));
        QVERIFY(n.t.errors.reports.isEmpty());
    }

    void aLongTitleLosesOnlyItsEnding() {
        // The record keeps 30 characters of the title, which would leave "...opener.t".
        Naming n;
        const QString title = u"The north side spring opener.tor"_qs;
        // file.name() gets the full title of 32 characters. Setting FileTitle directly, as the
        // other tests do, would leave only the part that the record can hold.
        n.c().records.file.name(n.c().mytour, n.c().dataPath + title, title);
        UpdateTourName();
        QCOMPARE(n.text(FrameText::TourLabel), u"The north side spring opener"_qs);
        QCOMPARE(n.c().mytour.TourName.text(), u"The north side spring opener"_qs);
    }

    void anUnknownEliminationKeepsTheLastSuffix() {
        Naming n;
        n.c().mytour.FileTitle = u"cup.tor"_qs;
        n.c().mytour.Elimination = 2;
        UpdateTourName();
        // 5 is none of the known values 0, 1 and 2, so the suffix from the call before is kept.
        // The last step shows that 0 does clear it.
        n.c().mytour.Elimination = 5;
        UpdateTourName();
        QCOMPARE(n.c().setup.windowCaption(), u"Marovex / Tournament Cup / Double elimination / Setup"_qs);
        n.c().mytour.Elimination = 0;
        UpdateTourName();
        QCOMPARE(n.c().setup.windowCaption(), u"Marovex / Tournament Cup / Setup"_qs);
    }

    void aSimulationIsNamedSo() {
        Naming n;
        // The simulation must be open before the naming, as the call chooses its texts by it.
        n.c().play.sim.setOpen(true);
        n.c().mytour.FileTitle = u"cup.tor"_qs;
        UpdateTourName();
        QCOMPARE(n.text(FrameText::TourLabel), u"Tournament Simulation"_qs);
        QCOMPARE(n.text(FrameText::PoolCaption), u"Marovex / Tournament simulation"_qs);
        QCOMPARE(n.captions.value(u"mnuTourSet"_qs), u"Tournament simulation, setup N/A"_qs);
        // The setup window is not named during a simulation, so its caption stays as empty as it
        // began.
        QVERIFY(n.c().setup.windowCaption().isEmpty());
        // The record still gets its own name; only the displayed texts speak of a simulation.
        QCOMPARE(n.c().mytour.TourName.text(), u"Cup"_qs);
    }

    void theStatusLineAndWebStatus_data() {
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<int>("registered");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("webStatus");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("enabled"); // options 0..4
        QTest::addColumn<int>("checked");
        // A null text means that the save item's caption does not change. It becomes "Save
        // tournament" only for closed or completed tournaments.
        QTest::addColumn<QString>("saveCaption");
        const QString none; // never published: no link
        const QString link = u"http://hall.example/webtour.php?tourid=T1"_qs;
        const QString save = u"Save tournament"_qs;
        // Closed is looked at before the state: the state is 1 here, yet the line says closed. The
        // next row shows that it also comes before the simulation.
        QTest::newRow("closed") << -1 << 1 << false << 3 << u"cup.tor"_qs << link << 3
                                << u"Tournament closed"_qs << u"00001"_qs << 4 << save;
        QTest::newRow("closed simulation") << -1 << 2 << true << 3 << u"cup.tor"_qs << link << 3
                                           << u"Tournament closed"_qs << u"00001"_qs << 4 << save;
        QTest::newRow("simulation completed")
            << 0 << 2 << true << 3 << u"cup.tor"_qs << link << 3
            << u"Tournament simulation completed"_qs << u"00001"_qs << 4 << save;
        QTest::newRow("completed")
            << 0 << 2 << false << 3 << u"cup.tor"_qs << link << 3
            << u"Completed. Right click champion to close."_qs << u"00001"_qs << 4 << save;
        // In progress, option 3 is the only one enabled and gets checked, although the record's
        // WebStatus is 1.
        QTest::newRow("in progress")
            << 0 << 1 << false << 3 << u"cup.tor"_qs << link << 1 << u"Tournament in progress"_qs
            << u"00010"_qs << 3 << QString();
        QTest::newRow("simulation in progress")
            << 0 << 1 << true << 3 << u"cup.tor"_qs << link << 1 << u"Simulation in progress"_qs
            << u"00010"_qs << 3 << QString();
        // In setup option 0 is enabled in all rows, option 1 needs a registration, and option 2
        // needs a link and a title that is not untitled. With two registered and a link that makes
        // "11100"; with no link it is "11000", and with a link but nobody registered "10100".
        QTest::newRow("setup, published")
            << 0 << 0 << false << 2 << u"cup.tor"_qs << link << 1
            << u"Tournament currently in setup"_qs << u"11100"_qs << 1 << QString();
        // A WebStatus of -1 selects option 0.
        QTest::newRow("setup, never published")
            << 0 << 0 << false << 2 << u"cup.tor"_qs << none << -1
            << u"Tournament currently in setup"_qs << u"11000"_qs << 0 << QString();
        QTest::newRow("setup, nobody registered")
            << 0 << 0 << false << 0 << u"cup.tor"_qs << link << 2
            << u"Tournament currently in setup"_qs << u"10100"_qs << 2 << QString();
        QTest::newRow("setup, untitled")
            << 0 << 0 << true << 1 << u"Untitled.tor"_qs << link << 0
            << u"Simulation currently in setup"_qs << u"11000"_qs << 0 << QString();
        // State 5 matches no case, so the line is not written and the options stay as they began:
        // all enabled and none checked, although WebStatus is 0.
        QTest::newRow("unknown state") << 0 << 5 << false << 1 << u"cup.tor"_qs << link << 0
                                       << u"(unchanged)"_qs << u"11111"_qs << -1 << QString();
    }
    void theStatusLineAndWebStatus() {
        QFETCH(int, closed);
        QFETCH(int, state);
        QFETCH(bool, simulation);
        QFETCH(int, registered);
        QFETCH(QString, title);
        QFETCH(QString, link);
        QFETCH(int, webStatus);
        Naming n;
        TourRecord& r = n.c().mytour;
        r.Closed = qint16(closed);
        r.TourState = qint16(state);
        r.FileTitle = title;
        r.WebStatus = qint16(webStatus);
        n.c().play.sim.setOpen(simulation);
        // Only the number of registrations matters here, so the entries are left empty.
        for (int i = 0; i < registered; ++i) n.c().players.addRegistration({});
        n.c().setup.setWebLink(link);
        // SetPubStat() may only display. The bytes are compared because the checked option can
        // differ from the record's WebStatus, which must not be overwritten with it.
        const QByteArray before = record::toBytes(r);
        SetPubStat();
        QTEST(n.statusLine(), "line");
        QTEST(n.optEnabled(), "enabled");
        QTEST(n.optChecked(), "checked");
        QTEST(n.captions.value(u"mnuSave"_qs), "saveCaption");
        // Only the caption of the save item may change here; enabling and disabling it belongs to
        // UpdateTourName().
        QVERIFY(!n.enabled.contains(u"mnuSave"_qs));
        QVERIFY(record::toBytes(r) == before);
        QVERIFY(n.t.errors.reports.isEmpty());
    }

    void aWebStatusOutOfRangeSelectsNothing() {
        Naming n;
        // 7 lies outside the options 0 to 4. The selection fails with a single error report, and
        // no option ends up checked.
        n.c().mytour.WebStatus = 7;
        SetPubStat();
        QCOMPARE(n.optChecked(), -1);
        QCOMPARE(n.optEnabled(), u"10000"_qs); // the rest of the setup row still ran
        QCOMPARE(n.t.errors.reports.size(), 1);
        QCOMPARE(n.t.errors.reports[0].tag, u"SetPubStat"_qs);
        QCOMPARE(n.t.errors.reports[0].number, 340);
    }
};

QTEST_GUILESS_MAIN(TestTourName)
#include "tst_tourname.moc"
