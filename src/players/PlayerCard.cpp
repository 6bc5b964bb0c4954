/*
 * Filters, tidies and checks what is entered on a player's card, and converts between the card and
 * a stored record. keyRefusal judges single characters, leaveBox trims and reshapes the text of
 * one box, and ValidEntry tests the alias, e-mail and sex before a save. None of these changes the
 * card; fillRecord and fillDetails trim the texts again themselves and run no checks, so
 * ValidEntry has to come first. No state is kept between calls, and only launchMail reaches
 * outside its arguments, to open a link or show a message.
 */
#include "players/PlayerCard.h"

#include "context/AppContext.h"
#include "platform/ShellService.h"
#include "records/PlayerRecord.h"

#include <QUrlQuery>
#include <array>

namespace {

// Indexed by the cardbox numbers, so the order here must follow that enum: entry 0 is the alias
// with 8 characters, entry 11 the note with 65.
constexpr std::array<int, cardbox::Count> Limits = {8, 25, 30, 20, 30, 30, 30, 5, 30, 50, 6, 65};

const QString wrongEmail =
    QStringLiteral("Wrong e-mail format.(Usage; user@example.com with no space)");

// Plain A to Z only: an accented letter counts as no letter and is refused in the alias and name
// boxes.
bool isLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isBreak(QChar c) {
    return c == u' ' || c == u'-';
}

// A non-empty text as the card capitalises it.
QString capitalised(const QString& text) {
    return text.isEmpty() ? text : playercard::CapIt(text.toLower());
}

} // namespace

namespace playercard {

// A break is copied and then arms wordStart, so further breaks are skipped until a letter comes:
// "mary--ann lee" gives "Mary-Ann Lee". A single trailing break survives, which is why callers in
// this file trim first.
QString CapIt(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool wordStart = true;
    for (const QChar c : text) {
        if (wordStart) {
            if (isBreak(c)) continue;
            out += c.toUpper();
            wordStart = false;
        } else {
            out += c;
            wordStart = isBreak(c);
        }
    }
    return out;
}

// Mind the sense: true means bad. An empty address passes here, so callers that need one test for
// emptiness themselves.
bool ValidateEmail(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty()) return false;
    const qsizetype at = a.indexOf(u'@');
    const qsizetype dot = a.indexOf(u'.');
    return at <= 0 || dot <= 0 || a.contains(u' ') || a.count(u'@') > 1 ||
           a.contains(u"@.") || a.contains(u"..") || a.contains(u".@") ||
           a.size() - dot - 1 < 2;
}

QString frameCaption(CardState state, int id) {
    switch (state) {
    case CardState::EmptyDatabase: return QStringLiteral("Player database (empty)");
    case CardState::NoPlayer: return QStringLiteral("Player database");
    case CardState::Shown: return QStringLiteral("Player database Id#") + QString::number(id);
    case CardState::Adding:
        return QStringLiteral("Adding new player / bank Id#") + QString::number(id);
    }
    return {};
}

int boxLimit(int box) {
    // The range is tested before the cast to size_t, so a negative or too large box number yields
    // 0 and never indexes the array.
    return box >= 0 && box < cardbox::Count ? Limits[size_t(box)] : 0;
}

QString keyRefusal(int box, QChar key) {
    // 13 is Enter and 8 is Backspace; refusing them would block leaving or correcting a box.
    if (key == QChar(13) || key == QChar(8)) return {};
    switch (box) {
    case cardbox::Alias:
        if (isLetter(key) || isDigit(key) || isBreak(key)) return {};
        return QStringLiteral("Only letters & Digits are allowed for Alias.");
    case cardbox::FullName:
        if (isLetter(key) || isBreak(key)) return {};
        return QStringLiteral("Only letters are allowed for name.");
    case cardbox::PhoneDay:
    case cardbox::Ext:
    case cardbox::PhoneEvg:
        if (isDigit(key) || isBreak(key)) return {};
        return QStringLiteral("Only digits are allowed for the phone's fields.");
    // The boxes not named above accept every character.
    default: return {};
    }
}

QString textRefusal(int box, const QString& text) {
    for (const QChar c : text) {
        const QString refused = keyRefusal(box, c);
        if (!refused.isEmpty()) return refused;
    }
    return {};
}

Left leaveBox(int box, const QString& text) {
    Left l{text.trimmed(), {}};
    switch (box) {
    case cardbox::Alias:
        // A one-letter alias is kept trimmed but not capitalised. An empty one passes without a
        // message, so the user can leave the box; ValidEntry catches it on saving.
        if (!l.text.isEmpty() && l.text.size() < 2)
            l.message = QStringLiteral("Alias must be at least 2 characters.");
        else
            l.text = capitalised(l.text);
        break;
    case cardbox::FullName:
    case cardbox::Street:
    case cardbox::City:
    case cardbox::State: l.text = capitalised(l.text); break;
    case cardbox::Zip: l.text = l.text.toUpper(); break;
    case cardbox::Email:
        // The address keeps its letter case, and is returned trimmed even when it is refused.
        if (!l.text.isEmpty() && ValidateEmail(l.text)) l.message = wrongEmail;
        break;
    default: break;
    }
    return l;
}

// Only the first failure is reported, so the order decides what the user sees: with an empty alias
// and no sex chosen, the message is about the sex. A blank e-mail is accepted.
std::optional<Refusal> ValidEntry(const PlayerCardValues& card) {
    const QString alias = card.boxes(cardbox::Alias).trimmed();
    const QString email = card.boxes(cardbox::Email).trimmed();
    if (!email.isEmpty() && ValidateEmail(email)) return Refusal{wrongEmail, cardbox::Email};
    // Compared in upper case, so "bye" and "Bye" are refused too.
    if (alias.toUpper() == u"BYE")
        return Refusal{QStringLiteral("Sorry, but BYE is reserved, please choose another alias."),
                       cardbox::Alias};
    if (card.sex != 0 && card.sex != 1)
        return Refusal{QStringLiteral("You must select Male or Female."), -1};
    if (alias.size() < 2)
        return Refusal{QStringLiteral("Alias name must be at least 2 characters."),
                       cardbox::Alias};
    return std::nullopt;
}

PlayerCardValues cardOf(const PlayerRecord& r) {
    PlayerCardValues v;
    v.boxes(cardbox::Alias) = r.Alias.text();
    v.boxes(cardbox::FullName) = r.FullName.text();
    v.boxes(cardbox::Street) = r.Street.text();
    v.boxes(cardbox::City) = r.City.text();
    v.boxes(cardbox::State) = r.State.text();
    v.boxes(cardbox::Zip) = r.Zip.text();
    v.boxes(cardbox::PhoneDay) = r.PhoneDay.text();
    v.boxes(cardbox::Ext) = r.Ext.text();
    v.boxes(cardbox::PhoneEvg) = r.PhoneEvg.text();
    v.boxes(cardbox::Email) = r.Email.text();
    v.boxes(cardbox::Handicap) = r.Handicap.text();
    v.boxes(cardbox::Note) = r.Note.text();
    // Only -1, the value fillDetails stores for a set mark, counts as set; the sex fields below
    // accept any nonzero value.
    v.emailMark = r.EmailTours == -1;
    // Male is tested first, so a record with both fields set shows as Male.
    v.sex = r.Male != 0 ? 0 : r.Female != 0 ? 1 : -1;
    return v;
}

void fillRecord(PlayerRecord& r, PlayerCardValues& card) {
    // Reads the card at each call, so it sees a full name changed further down.
    auto box = [&](int b) { return card.boxes(b).trimmed(); };
    r.Active = -1;
    r.Alias = box(cardbox::Alias);
    // The name goes into the card before fillDetails copies it, so record and card end up alike:
    // alias "Bob" gives "Bob (Alias)". An alias of 8 characters makes 16, within the 25 of
    // FullName.
    if (box(cardbox::FullName).isEmpty())
        card.boxes(cardbox::FullName) = box(cardbox::Alias) + QStringLiteral(" (Alias)");
    fillDetails(r, card);
}

void fillDetails(PlayerRecord& r, const PlayerCardValues& card) {
    auto box = [&](int b) { return card.boxes(b).trimmed(); };
    r.FullName = box(cardbox::FullName);
    r.Street = box(cardbox::Street);
    r.City = box(cardbox::City);
    r.State = box(cardbox::State);
    r.Zip = box(cardbox::Zip);
    r.PhoneDay = box(cardbox::PhoneDay);
    r.Ext = box(cardbox::Ext);
    r.PhoneEvg = box(cardbox::PhoneEvg);
    r.Email = box(cardbox::Email);
    r.EmailTours = card.emailMark ? -1 : 0;
    r.Handicap = box(cardbox::Handicap);
    r.Note = box(cardbox::Note);
    // At most one of the two fields becomes -1. With sex -1 both are 0, which cardOf turns back
    // into -1.
    r.Male = card.sex == 0 ? -1 : 0;
    r.Female = card.sex == 1 ? -1 : 0;
}

std::optional<QUrl> mailLink(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty() || ValidateEmail(a)) return std::nullopt;
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the address literally, so a percent sign in it is encoded rather than read
    // as the start of an escape.
    link.setPath(a, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Tournament"));
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("")); // "body=", empty
    link.setQuery(query);
    return link;
}

void launchMail(const QString& address) {
    guard(QStringLiteral("txtBank9C"), [&] {
        const std::optional<QUrl> link = mailLink(address);
        if (!link) {
            ctx().msgBox(QStringLiteral("Cannot start Email...  invalid email address."),
                         Msg::OkOnly);
            // Leaves only the lambda; the link is dereferenced below only when it holds a value.
            return;
        }
        ctx().shell->open(*link);
    });
}

QString saveChangeQuestion(const QString& alias) {
    return QStringLiteral("Save change to ") + alias.trimmed() + QLatin1Char('?');
}

QString closingQuestion(bool adding, const QString& alias) {
    if (adding) return QStringLiteral("Save this new database entry?");
    return QStringLiteral("Save changes to ") + alias.trimmed() + QLatin1Char('?');
}

} // namespace playercard
