/*
 * Checks the rules of the player card apart from any form: how text is tidied, which keys a box
 * takes, what is said when a box is left or the card is saved, and how card and record are copied
 * into each other. Most tests are tables of input and expected result, calling one function per
 * row. An empty message stands for acceptance throughout. Sex is 1 for female, 0 for male and -1
 * when none is chosen, and box numbers come from cardbox. Only the mail test needs a context,
 * whose shell records the links it is asked to open.
 */
#include "players/PlayerCard.h"
#include "records/PlayerRecord.h"
#include "support/TestContext.h"

#include <QTest>
#include <QUrlQuery>

using namespace playercard;

namespace {

// Shared by several rows; the comparisons are exact, so punctuation and double blanks count.
const QString aliasKeys = u"Only letters & Digits are allowed for Alias."_qs;
const QString nameKeys = u"Only letters are allowed for name."_qs;
const QString phoneKeys = u"Only digits are allowed for the phone's fields."_qs;
const QString wrongEmail = u"Wrong e-mail format.(Usage; user@example.com with no space)"_qs;

// The least a card needs to be accepted: an alias, a name and a sex. Rows of validEntry spoil it
// one way at a time, so a refusal can be traced to that change.
PlayerCardValues valid() {
    PlayerCardValues v;
    v.boxes(cardbox::Alias) = u"Kim"_qs;
    v.boxes(cardbox::FullName) = u"Kim Lee"_qs;
    v.sex = 1;
    return v;
}

} // namespace

class TestPlayerCard : public QObject {
    Q_OBJECT
private slots:
    // Blanks and hyphens are the breaks between words. The letter after a break is raised, and a
    // run of breaks shrinks to its first character.
    void capIt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capitalised");
        QTest::newRow("words") << u"bob smith"_qs << u"Bob Smith"_qs;
        // The leading blanks go, "--" becomes "-" and two blanks become one. The apostrophe is no
        // break, so the n of O'neil stays small.
        QTest::newRow("runs and leading breaks")
            << u"  jean--paul  o'neil"_qs << u"Jean-Paul O'neil"_qs;
        // CapIt raises first letters and leaves the rest alone; it does not lower the D in the
        // middle.
        QTest::newRow("other letters keep their case") << u"mcDonald"_qs << u"McDonald"_qs;
        // The digit counts as the start of the word, so the t after it is not raised.
        QTest::newRow("digits start a word too") << u"4th street"_qs << u"4th Street"_qs;
        QTest::newRow("accented") << u"éric ünal"_qs << u"Éric Ünal"_qs;
        // The run at the end is blank, hyphen, blank and shrinks to the blank, so the result can
        // end in one.
        QTest::newRow("a trailing run keeps its first") << u"abc - "_qs << u"Abc "_qs;
        // A run at the start is dropped entirely, which leaves nothing here.
        QTest::newRow("only breaks") << u" - - "_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void capIt() {
        QFETCH(QString, text);
        QFETCH(QString, capitalised);
        QCOMPARE(CapIt(text), capitalised);
    }

    // The flag is true for a bad address, matching what ValidateEmail returns.
    void validateEmail_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("bad");
        // An address is optional, so an empty one is not bad; launchMail has to turn it away on
        // its own.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks only") << u"   "_qs << false;
        QTest::newRow("plain") << u"kim@example.com"_qs << false;
        QTest::newRow("trimmed first") << u"  kim@example.com "_qs << false;
        // A dot is required, but it need not be in the part after the @.
        QTest::newRow("the only dot before the @") << u"kim.lee@localhost"_qs << false;
        QTest::newRow("two after the first dot, none after the @") << u"a.bc@d"_qs << false;
        QTest::newRow("starts with @") << u"@example.com"_qs << true;
        QTest::newRow("starts with a dot") << u".kim@example.com"_qs << true;
        QTest::newRow("no @") << u"kim.example.com"_qs << true;
        QTest::newRow("no dot") << u"kim@example"_qs << true;
        QTest::newRow("two @") << u"kim@lee@example.com"_qs << true;
        QTest::newRow("a blank inside") << u"kim lee@example.com"_qs << true;
        QTest::newRow("@.") << u"kim@.example.com"_qs << true;
        QTest::newRow("..") << u"kim@example..com"_qs << true;
        QTest::newRow(".@") << u"kim.@example.com"_qs << true;
        QTest::newRow("counted after the first dot, not the last")
            << u"kim.lee@example.c"_qs << false;
        // The only dot is followed by one character, which is too few.
        QTest::newRow("one after the only dot") << u"kim@example.c"_qs << true;
    }
    void validateEmail() {
        QFETCH(QString, address);
        QFETCH(bool, bad);
        QCOMPARE(ValidateEmail(address), bad);
    }

    void keyFilters_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        // Enter and Backspace reach the filter as characters 13 and 8. If they were refused, the
        // user could neither confirm nor correct an entry.
        const QString enterBackspace = QString(QChar(13)) + QChar(8);
        // Letters here mean A to Z in either case: é is refused, as are the apostrophe and the
        // tab.
        QTest::newRow("alias") << int(cardbox::Alias) << u"aZ09 -"_qs + enterBackspace
                               << u"_.'é@\t"_qs << aliasKeys;
        // Like the alias but without digits, so the 0 is refused.
        QTest::newRow("full name") << int(cardbox::FullName) << u"aZ -"_qs + enterBackspace
                                   << u"0'.é"_qs << nameKeys;
        for (int box : {cardbox::PhoneDay, cardbox::Ext, cardbox::PhoneEvg})
            QTest::newRow(qPrintable(u"phone box %1"_qs.arg(box)))
                << box << u"09 -"_qs + enterBackspace << u"a()+."_qs << phoneKeys;
        // These boxes take any character, so no refused ones are listed and the message is empty.
        for (int box : {cardbox::Street, cardbox::City, cardbox::State, cardbox::Zip,
                        cardbox::Email, cardbox::Handicap, cardbox::Note})
            QTest::newRow(qPrintable(u"free box %1"_qs.arg(box)))
                << box << u"aZ09 -_.'é@()+"_qs << QString() << QString();
    }
    void keyFilters() {
        QFETCH(int, box);
        QFETCH(QString, accepted);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        // One key at a time, and then the same characters as a whole text, because text can also
        // arrive in one piece.
        for (QChar c : accepted)
            QVERIFY2(keyRefusal(box, c).isEmpty(), qPrintable(QString(c)));
        for (QChar c : refused) QCOMPARE(keyRefusal(box, c), message);
        QVERIFY(textRefusal(box, accepted).isEmpty());
        // For alias and name "ok" is acceptable, so the refusal has to come from characters
        // further on: a good beginning must not hide a bad rest. The free boxes have nothing to
        // refuse and are left out.
        if (!refused.isEmpty()) QCOMPARE(textRefusal(box, u"ok"_qs + refused), message);
    }

    void limits() {
        // In box order from 0. Some limits are wider than the record's field: state, zip and day
        // phone take 30 characters, and fillRecord cuts the rest, as cardAndRecord shows.
        const QList<int> expected = {8, 25, 30, 20, 30, 30, 30, 5, 30, 50, 6, 65};
        for (int box = 0; box < cardbox::Count; ++box) QCOMPARE(boxLimit(box), expected[box]);
        // A number outside the boxes gives 0 on either side instead of reading past the table.
        QCOMPARE(boxLimit(12), 0);
        QCOMPARE(boxLimit(-1), 0);
    }

    // leaveBox returns the text to put back and a message, empty when the box may be left as it
    // is.
    void leaving_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        // Trimmed and then capitalised with the other letters lowered, which CapIt alone does not
        // do: it would leave ABC unchanged.
        QTest::newRow("alias capitalised") << int(cardbox::Alias) << u" ABC "_qs << u"Abc"_qs
                                           << QString();
        // A refused alias is trimmed but not capitalised.
        QTest::newRow("alias of one") << int(cardbox::Alias) << u" x "_qs << u"x"_qs
                                      << u"Alias must be at least 2 characters."_qs;
        // An empty alias may be left without a word; it is ValidEntry that insists on one when
        // saving.
        QTest::newRow("alias empty") << int(cardbox::Alias) << u"  "_qs << QString() << QString();
        QTest::newRow("name") << int(cardbox::FullName) << u"bob SMITH"_qs << u"Bob Smith"_qs
                              << QString();
        QTest::newRow("street") << int(cardbox::Street) << u"12 main st"_qs << u"12 Main St"_qs
                                << QString();
        QTest::newRow("city") << int(cardbox::City) << u"st-jean"_qs << u"St-Jean"_qs << QString();
        QTest::newRow("state") << int(cardbox::State) << u"new york "_qs << u"New York"_qs
                               << QString();
        // The whole code goes to capitals, not just the first letters, which would give H0h 0h0.
        QTest::newRow("zip") << int(cardbox::Zip) << u" h0h 0h0"_qs << u"H0H 0H0"_qs << QString();
        QTest::newRow("phone trimmed only") << int(cardbox::PhoneDay) << u" 555 0100 "_qs
                                            << u"555 0100"_qs << QString();
        QTest::newRow("handicap trimmed only") << int(cardbox::Handicap) << u" a+ "_qs << u"a+"_qs
                                               << QString();
        QTest::newRow("note trimmed only") << int(cardbox::Note) << u" left-handed "_qs
                                           << u"left-handed"_qs << QString();
        // Addresses are trimmed and keep their capitals.
        QTest::newRow("good e-mail") << int(cardbox::Email) << u" Kim@Example.com "_qs
                                     << u"Kim@Example.com"_qs << QString();
        // The wrong text stays in the box along with the message, so it can be corrected instead
        // of typed again.
        QTest::newRow("bad e-mail") << int(cardbox::Email) << u"kim@example"_qs
                                    << u"kim@example"_qs << wrongEmail;
        QTest::newRow("no e-mail") << int(cardbox::Email) << u" "_qs << QString() << QString();
    }
    void leaving() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        const Left l = leaveBox(box, typed);
        QCOMPARE(l.text, kept);
        QCOMPARE(l.message, message);
    }

    // Save's checks come in their order: the first that fails speaks.
    void validEntry_data() {
        // Each row holds a function that alters the valid card; focus is the box to return to, -1
        // for none.
        QTest::addColumn<std::function<void(PlayerCardValues&)>>("change");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<int>("focus");
        using V = PlayerCardValues&;
        QTest::newRow("valid") << std::function([](V) {}) << QString() << -1;
        // Three things are wrong at once, and the answer must be about the e-mail.
        QTest::newRow("bad e-mail before all else") << std::function([](V v) {
            v.boxes(cardbox::Email) = u"kim@"_qs;
            v.boxes(cardbox::Alias) = u"bye"_qs;
            v.sex = -1;
        }) << wrongEmail << int(cardbox::Email);
        // The reserved word is recognised in any mix of capitals and with blanks around it, but as
        // the whole alias only: "Byes" below is accepted.
        QTest::newRow("bye") << std::function([](V v) {
            v.boxes(cardbox::Alias) = u" bYe "_qs;
        }) << u"Sorry, but BYE is reserved, please choose another alias."_qs
                             << int(cardbox::Alias);
        // The alias is too short as well, so this row fixes that the sex is asked for before the
        // length is checked. There is no box to go to, hence -1.
        QTest::newRow("no sex") << std::function([](V v) {
            v.sex = -1;
            v.boxes(cardbox::Alias) = u"K"_qs;
        }) << u"You must select Male or Female."_qs << -1;
        // Three characters typed, one left after trimming.
        QTest::newRow("alias of one") << std::function([](V v) {
            v.boxes(cardbox::Alias) = u" K "_qs;
        }) << u"Alias name must be at least 2 characters."_qs << int(cardbox::Alias);
        QTest::newRow("no alias") << std::function([](V v) { v.boxes(cardbox::Alias).clear(); })
                                  << u"Alias name must be at least 2 characters."_qs
                                  << int(cardbox::Alias);
        QTest::newRow("byes is fine") << std::function([](V v) {
            v.boxes(cardbox::Alias) = u"Byes"_qs;
        }) << QString() << -1;
    }
    void validEntry() {
        QFETCH(std::function<void(PlayerCardValues&)>, change);
        QFETCH(QString, message);
        QFETCH(int, focus);
        PlayerCardValues v = valid();
        change(v);
        const std::optional<Refusal> r = ValidEntry(v);
        QCOMPARE(r.has_value(), !message.isEmpty());
        // An accepted card has no refusal to look into; reading one from an empty optional would
        // be undefined.
        if (!r) return;
        QCOMPARE(r->message, message);
        QCOMPARE(r->focusBox, focus);
    }

    // The card into the record and back: each box in its field, cut to the field's width;
    // what the card does not hold is kept as it was.
    void cardAndRecord() {
        PlayerCardValues v;
        // In box order, alias first and note last. State, zip and day phone are longer than their
        // fields on purpose.
        const QStringList boxes = {u"Kim"_qs,           u"Kim Lee"_qs,
                                   u" 4 Elm St "_qs,    u"Springfield"_qs,
                                   u"A State Of Thirty Characters"_qs,
                                   u"ZIP CODE 12345"_qs, u"555-0100 555-0101"_qs,
                                   u"12"_qs,            u"555 0111"_qs,
                                   u"kim@example.com"_qs, u"B"_qs,
                                   u"Left-handed"_qs};
        for (int b = 0; b < cardbox::Count; ++b) v.boxes(b) = boxes[b];
        v.emailMark = true;
        v.sex = 1;
        PlayerRecord r;
        // These three have no box on the card. They get values other than the default so that a
        // fillRecord that cleared the record first would be caught.
        r.Reserved1 = 7;
        r.History(3).Used = -1;
        r.AliasChanged = -1;
        fillRecord(r, v);
        QCOMPARE(r.Active, qint16(-1));
        // Yes is stored as -1 and no as 0, and the two sexes have a field each: sex 1 sets Female
        // and clears Male.
        QCOMPARE(r.Male, qint16(0));
        QCOMPARE(r.Female, qint16(-1));
        QCOMPARE(r.EmailTours, qint16(-1));
        QCOMPARE(r.Street.text(), u"4 Elm St"_qs);
        // Cut after 20 characters; the zip below stops at 12 and the phone at 13.
        QCOMPARE(r.State.text(), u"A State Of Thirty Ch"_qs);
        QCOMPARE(r.Zip.text(), u"ZIP CODE 123"_qs);
        QCOMPARE(r.PhoneDay.text(), u"555-0100 555-"_qs);
        QCOMPARE(r.Reserved1, qint16(7));
        QCOMPARE(r.History(3).Used, qint16(-1));
        QCOMPARE(r.AliasChanged, qint16(-1));
        const PlayerCardValues shown = cardOf(r);
        // The card read back shows the cut text, so what was cut off is gone.
        QCOMPARE(shown.boxes(cardbox::State), u"A State Of Thirty Ch"_qs);
        QCOMPARE(shown.boxes(cardbox::Note), u"Left-handed"_qs);
        QVERIFY(shown.emailMark);
        QCOMPARE(shown.sex, 1);

        // A blank full name becomes the alias's, on the card too; a male without e-mail.
        v.boxes(cardbox::FullName) = u"   "_qs;
        v.emailMark = false;
        v.sex = 0;
        // Fills the same record again, so Female and EmailTours must be set back to 0 and not
        // merely left unset. The card is changed too: its blank name is replaced, as the next line
        // checks.
        fillRecord(r, v);
        QCOMPARE(v.boxes(cardbox::FullName), u"Kim (Alias)"_qs);
        QCOMPARE(r.FullName.text(), u"Kim (Alias)"_qs);
        QCOMPARE(r.Male, qint16(-1));
        QCOMPARE(r.Female, qint16(0));
        QCOMPARE(r.EmailTours, qint16(0));

        // A record with neither sex shows neither: nothing of the card before it stays chosen.
        r.Male = 0;
        r.Female = 0;
        // With both fields 0 the card reports -1, no choice, and does not fall back on male.
        QCOMPARE(cardOf(r).sex, -1);
        r.Female = 1; // any value but 0 counts
        QCOMPARE(cardOf(r).sex, 1);
    }

    // The link carries the trimmed address, a fixed subject and an empty body; an address that is
    // bad or empty gives no link.
    void mailLinkEncodesTheAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("encoded"); // empty: no link
        QTest::newRow("plain") << u" kim@example.com "_qs
                               << u"mailto:kim@example.com?subject=Tournament&body="_qs;
        // An unencoded ? would start the query and a # the fragment, cutting the address short.
        // They become %3F and %23, and the % itself becomes %25 so it is not read as an escape;
        // the & may stay.
        QTest::newRow("query and fragment characters stay in the address")
            << u"a?b&c#d%e@example.com"_qs
            << u"mailto:a%3Fb&c%23d%25e@example.com?subject=Tournament&body="_qs;
        QTest::newRow("bad") << u"kim@example"_qs << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void mailLinkEncodesTheAddress() {
        QFETCH(QString, address);
        QFETCH(QString, encoded);
        const std::optional<QUrl> link = mailLink(address);
        QCOMPARE(link.has_value(), !encoded.isEmpty());
        if (!link) return;
        QCOMPARE(link->toString(QUrl::FullyEncoded), encoded);
        // path() decodes again, so the mail program is given the address as typed, without the
        // blanks around it.
        QCOMPARE(link->path(), address.trimmed());
    }

    void theMailLaunch() {
        TestContext t;
        launchMail(u"kim@example"_qs);
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Cannot start Email...  invalid email address."_qs});
        QVERIFY(t.shell.opened().isEmpty());
        // Blanks pass ValidateEmail as "no address", yet there is nobody to write to, so a second
        // message is expected.
        launchMail(u"   "_qs);
        QCOMPARE(t.messages.texts().size(), 2);
        launchMail(u"kim@example.com"_qs);
        QCOMPARE(t.shell.opened(), QList<QUrl>{*mailLink(u"kim@example.com"_qs)});
        // Still two: a successful launch opens the link and says nothing.
        QCOMPARE(t.messages.texts().size(), 2);
    }

    void captionsAndQuestions() {
        QCOMPARE(frameCaption(CardState::EmptyDatabase), u"Player database (empty)"_qs);
        QCOMPARE(frameCaption(CardState::NoPlayer), u"Player database"_qs);
        // Only the states that show or add a player put the number in the caption.
        QCOMPARE(frameCaption(CardState::Shown, 17), u"Player database Id#17"_qs);
        QCOMPARE(frameCaption(CardState::Adding, 1), u"Adding new player / bank Id#1"_qs);
        // The alias arrives padded with blanks to its fixed width; without trimming they would
        // stand before the question mark.
        QCOMPARE(saveChangeQuestion(u"Kim     "_qs), u"Save change to Kim?"_qs);
        QCOMPARE(closingQuestion(false, u"Kim     "_qs), u"Save changes to Kim?"_qs);
        // For a new entry the alias is left out of the question even though one is given.
        QCOMPARE(closingQuestion(true, u"Kim"_qs), u"Save this new database entry?"_qs);
    }
};

// A core application is enough, as the card's rules are tested without widgets.
QTEST_GUILESS_MAIN(TestPlayerCard)
#include "tst_playercard.moc"
