/*
 * Runs the logic behind the hall form without showing a window: finding stored names in the lists,
 * the rules for typing in and leaving a box, the checks of a save, and the race and prize
 * defaults. Data goes from a HallRecord through fromRecord into Boxes, is edited there, and goes
 * back through save. Most tests are table driven: Qt Test runs a slot once for each row of the
 * slot with the same name ending in _data, and QTEST compares a result with the column it names.
 * The list indexes in the rows are literal, so a change to the lists means changing them too.
 */
#include "hall/CountryLists.h"
#include "hall/HallForm.h"
#include "hall/TournamentDefaults.h"
#include "records/HallRecord.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

using namespace hallform;
namespace cl = countrylists;

namespace {
// A hall whose identity is complete, in the given country and state, opened as boxes.
Boxes filled(const QString& country, const QString& state) {
    HallRecord h;
    // Comes first, so that the country, state and e-mail set below are the ones that stand.
    fillHallIdentity(h);
    h.Country = country;
    h.State = state;
    h.Email = u"desk@example.com"_qs;
    return fromRecord(h);
}
using Edit = std::function<void(Boxes&)>;
} // namespace
// Columns of these types travel through QVariant, so each needs a metatype. The macro specialises
// a Qt template and so has to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(hallform::SaveCheck)
Q_DECLARE_METATYPE(hallform::EmailLeave)

class TestHallForm : public QObject {
    Q_OBJECT
private slots:
    // Each size includes the prompt at index 0, recognised by its leading space, so 53 states
    // means 52 entries to choose from. Index 0 therefore stands for nothing chosen.
    void theListsHoldTheirEntries() {
        QCOMPARE(cl::countries().size(), 240);
        QCOMPARE(cl::countries().at(cl::Canada), u"Canada"_qs);
        QCOMPARE(cl::countries().at(cl::UnitedStates), u"United States"_qs);
        QCOMPARE(cl::states().size(), 53);
        QCOMPARE(cl::provinces().size(), 14);
        for (const QStringList* list : {&cl::countries(), &cl::states(), &cl::provinces()})
            QVERIFY(list->at(0).startsWith(u' '));
        // Sorted ignoring case: "United States" must stay at its index.
        QStringList sorted = cl::countries();
        // The sort starts after the prompt, which keeps index 0 whatever its text.
        std::stable_sort(sorted.begin() + 1, sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(sorted, cl::countries());
        // The same name sits in two lists at different indexes, so an index means nothing without
        // its list.
        QCOMPARE(cl::states().at(11), u"Georgia"_qs);
        QCOMPARE(cl::countries().at(77), u"Georgia"_qs);
    }

    // Opening finds the stored country and state by text; a name the record cut to 20
    // characters is found again.
    void storedNamesAreFound_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("countryIndex");
        QTest::addColumn<int>("stateIndex");    // in the state list
        QTest::addColumn<int>("provinceIndex"); // in the province list
        QTest::addColumn<QString>("stateBox");
        QTest::newRow("a state") << u"United States"_qs << u"Texas"_qs << cl::UnitedStates << 45 << 0 << QString();
        // One letter too many is no match: the state falls back to the prompt, and the stored text
        // is not moved to the free state box.
        QTest::newRow("a state not listed") << u"United States"_qs << u"Texass"_qs << cl::UnitedStates << 0 << 0 << QString();
        // The stored text is exactly 20 characters, the cut form of a longer entry, so the search
        // has to allow for the cut. The state list stays at 0 because Canada uses the provinces.
        QTest::newRow("a province cut short") << u"Canada"_qs << u"North West Territori"_qs << cl::Canada << 0 << 6 << QString();
        QTest::newRow("another country") << u"France"_qs << u"Alsace"_qs << 72 << 0 << 0 << u"Alsace"_qs;
        QTest::newRow("a country cut short") << u"Virgin Islands (Brit"_qs << u"Tortola"_qs << 231 << 0 << 0 << u"Tortola"_qs;
        // An unknown country is treated like one without a list: the country goes to the prompt,
        // but the state text survives in the free box.
        QTest::newRow("not in the list") << u"Atlantis"_qs << u"Deep"_qs << 0 << 0 << 0 << u"Deep"_qs;
        QTest::newRow("never written") << QString() << QString() << 0 << 0 << 0 << QString();
    }
    void storedNamesAreFound() {
        QFETCH(QString, country);
        QFETCH(QString, state);
        const Boxes b = filled(country, state);
        QTEST(b.country, "countryIndex");
        QTEST(b.state, "stateIndex");
        QTEST(b.province, "provinceIndex");
        QTEST(b.fields[StateBox], "stateBox");
    }

    // What each box does with a typed character and when it is left.
    void boxRules_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("left");
        QTest::newRow("postal in capitals") << int(PostalBox) << u"h2x 1y4"_qs << u"H2X 1Y4"_qs << u"H2X 1Y4"_qs;
        // Both ends of the alphabet, to catch a capital range that stops one letter short.
        QTest::newRow("postal a to z") << int(PostalBox) << u"az 9z"_qs << u"AZ 9Z"_qs << u"AZ 9Z"_qs;
        QTest::newRow("area digits only") << int(AreaBox) << u"5a1-4"_qs << u"514"_qs << u"514"_qs;
        QTest::newRow("extension digits only") << int(ExtBox) << u"x12"_qs << u"12"_qs << u"12"_qs;
        // Spaces and case stay untouched during typing; leaving the box trims, raises the first
        // letter of each word, also after a hyphen, and lowers the rest.
        QTest::newRow("hall capitalised") << int(HallBox) << u" saint-jean BILLIARDS "_qs << u" saint-jean BILLIARDS "_qs << u"Saint-Jean Billiards"_qs;
        QTest::newRow("manager capitalised") << int(InquiryBox) << u"ann lee"_qs << u"ann lee"_qs << u"Ann Lee"_qs;
        QTest::newRow("phone as typed") << int(PhoneBox) << u"555-0100 a"_qs << u"555-0100 a"_qs << u"555-0100 a"_qs;
        // A box of spaces only is not trimmed to empty on leaving. The save is what treats blanks
        // as missing.
        QTest::newRow("blank name stays") << int(CityBox) << u"  "_qs << u"  "_qs << u"  "_qs;
    }
    void boxRules() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QString kept;
        // A character is dropped when typed returns no value, and may come back changed, as the
        // postal capitals do. The qualified name is needed because the local string typed hides
        // the function.
        for (QChar c : typed)
            if (const auto t = hallform::typed(box, c)) kept += *t;
        QTEST(kept, "kept");
        // Leaving works on what the box kept, not on the raw keystrokes.
        QTEST(leftText(box, kept), "left");
        QCOMPARE(takesBackspace(box), box != AreaBox && box != ExtBox);
    }

    void theWebBoxOffersItsPrefix() {
        // A single space counts as blank and is replaced by the prefix. An address already there
        // is left alone, and so is an empty box of another kind.
        QCOMPARE(enteredText(WebBox, u" "_qs), u"http://"_qs);
        QCOMPARE(enteredText(WebBox, u"http://a.example"_qs), u"http://a.example"_qs);
        QCOMPARE(enteredText(FaxBox, QString()), QString());
    }

    void leavingTheEmailBox_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("emailReg");
        QTest::addColumn<EmailLeave>("outcome");
        QTest::newRow("good") << u"a@example.com"_qs << true << EmailLeave::Fine;
        QTest::newRow("bad") << u"a example.com"_qs << false << EmailLeave::WrongFormat;
        // With registration on, a bad address and a blank one give the same outcome; with it off,
        // the bad one is WrongFormat and the blank one is fine.
        QTest::newRow("bad, registration") << u"a@"_qs << true << EmailLeave::NeedsValid;
        QTest::newRow("blank, registration") << QString() << true << EmailLeave::NeedsValid;
        QTest::newRow("blank") << QString() << false << EmailLeave::Fine;
    }
    void leavingTheEmailBox() {
        QFETCH(QString, email);
        QFETCH(bool, emailReg);
        QTEST(emailLeft(email, emailReg), "outcome");
    }

    // The save copies first, then refuses at the first failing check, in order.
    void saveChecks_data() {
        // Each row carries a function that spoils one or more things in an otherwise complete
        // form, so the result can be traced to that edit.
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("dbl");
        QTest::addColumn<SaveCheck>("check");
        // Typed as Edit, and the lambdas below wrapped in it, because a row value must have
        // exactly the type of its column.
        const Edit none = [](Boxes&) {};
        QTest::newRow("complete") << none << false << false << SaveCheck::Ok;
        QTest::newRow("blank street") << Edit([](Boxes& b) { b.fields[StreetBox] = u"   "_qs; }) << false << false << SaveCheck::Required;
        QTest::newRow("blank area") << Edit([](Boxes& b) { b.fields[AreaBox].clear(); }) << false << false << SaveCheck::Required;
        QTest::newRow("no country") << Edit([](Boxes& b) { b.country = 0; }) << false << false << SaveCheck::Required;
        // The state index still points at Texas here, so the refusal has to come from stateText.
        QTest::newRow("state prompt") << Edit([](Boxes& b) { b.stateText = cl::states().at(0); }) << false << false << SaveCheck::Required;
        QTest::newRow("province prompt") << Edit([](Boxes& b) { b.country = cl::Canada; b.province = 0; }) << false << false << SaveCheck::Required;
        // Index 72 is France, which has no list, so the free state box is the one required, though
        // Texas is still chosen in the state list.
        QTest::newRow("free state blank") << Edit([](Boxes& b) { b.country = 72; b.fields[StateBox] = u" "_qs; }) << false << false << SaveCheck::Required;
        // Everything is wrong at once, which fixes the start of the order: e-mail format, then
        // required boxes, then the single payout, then the double. The rows further down settle
        // the later steps.
        QTest::newRow("bad e-mail first") << Edit([](Boxes& b) { b.fields[EmailBox] = u"x@"_qs; b.fields[HallBox].clear(); }) << true << true << SaveCheck::EmailBadFormat;
        QTest::newRow("bad e-mail, registration") << Edit([](Boxes& b) { b.fields[EmailBox] = u"x@"_qs; b.emailReg = true; }) << false << false << SaveCheck::EmailNeedsValid;
        QTest::newRow("required before payout") << Edit([](Boxes& b) { b.fields[PhoneBox].clear(); }) << true << false << SaveCheck::Required;
        QTest::newRow("both unbalanced: single") << none << true << true << SaveCheck::SingleUnbalanced;
        QTest::newRow("double unbalanced") << none << false << true << SaveCheck::DoubleUnbalanced;
    }
    void saveChecks() {
        QFETCH(Edit, edit);
        QFETCH(bool, single);
        QFETCH(bool, dbl);
        Boxes b = filled(u"United States"_qs, u"Texas"_qs);
        edit(b);
        HallRecord h;
        // The record starts with registration on, so a row expecting EmailBadFormat fails if the
        // check reads the old setting instead of the form's.
        h.EmailReg = 1;
        QTEST(save(b, h, single, dbl), "check");
        // Holds for refused saves too: with no country chosen, the hall name still reaches the
        // record. A caller must go by the returned check, not by whether the record changed.
        QCOMPARE(h.Hall.text(), b.fields[HallBox].trimmed()); // copied before the checks
    }

    // What each box stores, and what a save keeps of the country and state.
    void storage() {
        Boxes b = filled(u"Canada"_qs, u"Quebec"_qs);
        QCOMPARE(b.province, 11);
        // Trimmed, this is the bare prefix that entering the box offers. It counts as no address,
        // so the field ends up as 50 spaces.
        b.fields[WebBox] = u" http:// "_qs;
        b.fields[Line1Box] = u"  Open late  "_qs;
        b.fields[FaxBox] = u" 555 "_qs;
        b.features[0] = u"  BCA rules  "_qs;
        b.fields[EmailBox].clear(); // a blank box keeps the stored address
        // Blank with registration on is NeedsValid when leaving the box, yet the save below
        // accepts it, the record already holding an address.
        b.emailReg = true;
        HallRecord h;
        h.Email = u"old@example.com"_qs;
        QCOMPARE(save(b, h, false, false), SaveCheck::Ok);
        QCOMPARE(h.Web.raw(), QString(50, u' '));
        QCOMPARE(h.Line1.text(), u"Open late"_qs);
        QCOMPARE(h.Fax.raw().left(5), u" 555 "_qs); // as typed
        QCOMPARE(h.Feature(1).text(), u"BCA rules"_qs);
        QCOMPARE(h.State.text(), u"Quebec"_qs);
        QCOMPARE(h.Country.text(), u"Canada"_qs);
        QCOMPARE(h.Email.text(), u"old@example.com"_qs);
        QCOMPARE(h.EmailReg, qint16(1));

        // The province index is still 11, but it no longer counts once the country is not Canada.
        b.country = 231; // a country longer than the field: cut, and found again
        b.fields[StateBox] = u"Tortola"_qs;
        QCOMPARE(save(b, h, false, false), SaveCheck::Ok);
        QCOMPARE(h.Country.raw(), u"Virgin Islands (Brit"_qs);
        // Closes the round trip: the 20 characters kept are enough for fromRecord to find entry
        // 231 again.
        QCOMPARE(fromRecord(h).country, 231);
    }

    void raceBoxes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("tooHigh");
        QTest::newRow("7") << u"7"_qs << u"7"_qs << 7 << false;
        // An emptied box and a 0 are both raised to 1 without notice; only a value above 25 is
        // reported as well as cut.
        QTest::newRow("emptied") << QString() << u"1"_qs << 1 << false;
        QTest::newRow("0") << u"0"_qs << u"1"_qs << 1 << false;
        QTest::newRow("26") << u"26"_qs << u"25"_qs << 25 << true;
        QTest::newRow("same value") << u"3"_qs << u"3"_qs << 3 << false;
    }
    void raceBoxes() {
        QFETCH(QString, typed);
        HallRecord h;
        // Starts at 3 so that the last row types the value already stored, and so that the other
        // rows show a real change.
        h.Race(2) = 3;
        const tourdefaults::RaceEdit e = tourdefaults::raceChanged(h, 2, typed);
        QTEST(e.text, "shown");
        QTEST(int(h.Race(2)), "stored");
        QTEST(e.tooHigh, "tooHigh");
    }

    void prizePercentage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enterTakes");
        QTest::addColumn<bool>("leaveTakes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.5") << u"12.5"_qs << true << true << u"12.50"_qs;
        QTest::newRow("7") << u"7"_qs << true << true << u"07.00"_qs;
        QTest::newRow("100") << u"100"_qs << true << true << u"100.00"_qs;
        // Zero is where the two ways out of the box differ: Enter refuses it, leaving accepts it.
        QTest::newRow("0") << u"0"_qs << false << true << u"00.00"_qs;
        // Refused both ways, so the text shown is the 50 stored beforehand.
        QTest::newRow("150") << u"150"_qs << false << false << u"50.00"_qs;
    }
    void prizePercentage() {
        QFETCH(QString, typed);
        QFETCH(bool, enterTakes);
        QFETCH(bool, leaveTakes);
        HallRecord h;
        h.PrizePct = 50;
        // An empty string means the value was taken; otherwise the string is the refusal to show.
        QCOMPARE(tourdefaults::prizeEntered(h, typed).isEmpty(), enterTakes);
        // Set again because prizeEntered may have stored the typed value. Without this, 12.5 would
        // show as 12.50 even if prizeLeft stored nothing.
        h.PrizePct = 50;
        const QString refusal = tourdefaults::prizeLeft(h, typed);
        QCOMPARE(refusal.isEmpty(), leaveTakes);
        if (!leaveTakes) QVERIFY(refusal.contains(u"between 0 and 100"_qs));
        QTEST(tourdefaults::prizeText(h.PrizePct), "shown");
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a source file, not
// a header.
QTEST_MAIN(TestHallForm)
#include "tst_hallform.moc"
