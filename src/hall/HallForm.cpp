/*
 * Translates between the hall record and the values the hall window shows, and applies the rules
 * for typing, leaving a box and saving. fromRecord fills a Boxes when the window opens, the key
 * and focus functions adjust single texts while it is edited, and save copies the Boxes back and
 * returns a SaveCheck, from which saveMessage and focusAfter derive what to tell the user and
 * where to go. No state is kept here between calls; the caller owns both the Boxes and the record.
 * The remaining functions supply fixed wording.
 */
#include "hall/HallForm.h"

#include "hall/CountryLists.h"
#include "players/PlayerCard.h"
#include "records/HallRecord.h"

namespace hallform {
namespace {

// The record's field behind each box.
template <class Record, class F>
void eachField(Record& h, F&& f) {
    // Record may be const or not, so the same list serves reading in fromRecord and width lookup
    // in maxLength. The callback must be generic, because it is instantiated for each field type.
    // A box left out here would open blank and report a length of 0. save has its own list of
    // assignments, which must be kept in step with this one.
    f(HallBox, h.Hall);
    f(StreetBox, h.Street);
    f(CityBox, h.City);
    f(StateBox, h.State);
    f(PostalBox, h.Postal);
    f(AreaBox, h.Area);
    f(PhoneBox, h.Phone);
    f(ExtBox, h.Ext);
    f(EmailBox, h.Email);
    f(FaxBox, h.Fax);
    f(InquiryBox, h.Inquiry);
    f(WebBox, h.Web);
    f(InfoUrlBox, h.InfoUrl);
    f(Line1Box, h.Line1);
    // The enum names only the first of the four listing lines; the others are boxes 14, 15 and 16.
    f(Line1Box + 1, h.Line2);
    f(Line1Box + 2, h.Line3);
    f(Line1Box + 3, h.Line4);
}

// Shared by enteredText, which offers it in a blank web box, and save, which stores it as blank
// when nothing was added to it.
const QString httpPrefix = u"http://"_qs;

} // namespace

QString caption(int box) {
    static const std::array<const char*, BoxCount> captions{
        "Pool Hall (or Tour name):", "Street:", "City:", "State or Province:",
        "Zip or Postal code:", "Phone:", "Number", "Extension", "Email:", "Fax:",
        "Tournament manager:", "Pool Hall Website:", "Web Info, Tour. & Results @:", "", "", "",
        ""};
    // The table follows the Box order: "Phone:" belongs to the area code box and "Number" to the
    // phone box beside it. The four listing lines have empty captions. at() throws for a box
    // outside 0..16.
    return QString::fromLatin1(captions.at(size_t(box)));
}

int maxLength(int box) {
    int width = 0;
    // The record is made only so that its field types can be inspected; no value is read from it.
    HallRecord h;
    eachField(h, [&](int b, auto& field) {
        // decltype(field) is a reference type, and the reference must be stripped before the
        // type's static width can be named. A box that matches no field leaves the result at 0.
        if (b == box) width = std::remove_reference_t<decltype(field)>::width;
    });
    return width;
}

bool required(int box) {
    // Six of the seven required fields are boxes; the seventh, the country, is a list and has no
    // box number. The Required check in save tests the same fields, so change both together.
    return box == HallBox || box == StreetBox || box == CityBox || box == StateBox ||
           box == AreaBox || box == PhoneBox;
}

Boxes fromRecord(const HallRecord& hall) {
    Boxes b;
    // This puts the stored state into the free state box for every country; the switch below moves
    // it to a list where the country has one.
    eachField(hall, [&](int box, const auto& field) { b.fields.at(size_t(box)) = field.text(); });
    // Features count from 1 in the record and from 0 here: features[0] is Feature(1) and
    // features[4] is Feature(5).
    for (int i = 0; i < FeatureCount; ++i) b.features.at(size_t(i)) = hall.Feature(i + 1).text();
    b.emailReg = hall.EmailReg == 1;
    // The country must be known before the state, since its index selects the list in which the
    // state is looked up.
    b.country = countrylists::findCountry(hall.Country.text());
    switch (countrylists::statePlace(b.country)) {
    case countrylists::StatePlace::StateList:
        // The state now shows in the list, so the free box is emptied. With country 223 and the
        // stored state "Texas", state becomes 45 and stateText "Texas"; a name not in the list
        // gives 0 and the prompt's text.
        b.fields[StateBox].clear();
        b.state = countrylists::find(countrylists::states(), hall.State.text());
        b.stateText = countrylists::states().at(b.state);
        break;
    case countrylists::StatePlace::ProvinceList:
        b.fields[StateBox].clear();
        b.province = countrylists::find(countrylists::provinces(), hall.State.text());
        break;
    case countrylists::StatePlace::FreeBox: break;
    }
    // Outside the United States the state list still needs its prompt text. If the user then
    // switches the country to the United States, save recognises that text as no choice.
    if (b.stateText.isEmpty()) b.stateText = countrylists::states().at(0);
    return b;
}

std::optional<QChar> typed(int box, QChar c) {
    // Only the letters a to z are changed, so "k1a 0b1" comes out as "K1A 0B1"; digits, spaces and
    // the rest pass as typed.
    if (box == PostalBox && c >= u'a' && c <= u'z') return c.toUpper();
    // Only the ASCII digits are let through, so control characters are dropped in these two boxes
    // as well.
    if ((box == AreaBox || box == ExtBox) && !(c >= u'0' && c <= u'9')) return std::nullopt;
    return c;
}

bool takesBackspace(int box) {
    // Agrees with typed, which would drop the backspace character in these two boxes because it is
    // not a digit.
    return box != AreaBox && box != ExtBox;
}

QString enteredText(int box, const QString& text) {
    // Text made up only of spaces counts as blank; anything else is returned untouched.
    if (box == WebBox && text.trimmed().isEmpty()) return httpPrefix;
    return text;
}

QString leftText(int box, const QString& text) {
    const bool capitalised =
        box == HallBox || box == StreetBox || box == CityBox || box == InquiryBox;
    // The text of other boxes, and text of nothing but spaces, is returned as it stands, without
    // trimming.
    if (!capitalised || text.trimmed().isEmpty()) return text;
    // Lower-casing comes first, so CapIt receives "main street" whether the user typed "MAIN
    // STREET" or "Main Street".
    return playercard::CapIt(text.trimmed().toLower());
}

EmailLeave emailLeft(const QString& text, bool emailReg) {
    const QString address = text.trimmed();
    // ValidateEmail answers true for a bad address, the reverse of what its name suggests; save
    // relies on the same meaning.
    const bool bad = playercard::ValidateEmail(address);
    // Tested before the plain format error, so a bad address gives NeedsValid while the option is
    // on and WrongFormat while it is off. A blank address is refused here only because the option
    // needs one.
    if (emailReg && (bad || address.isEmpty())) return EmailLeave::NeedsValid;
    if (bad) return EmailLeave::WrongFormat;
    return EmailLeave::Fine;
}

QString emailLeaveMessage(EmailLeave outcome) {
    switch (outcome) {
    case EmailLeave::WrongFormat:
        return u"Wrong e-mail format.(Usage; user@example.com with no space)"_qs;
    case EmailLeave::NeedsValid:
        return u"You must enter a valid email address in order to accept email registration "
               "(Usage; user@example.com with no space).  Please correct and reset the "
               "option..."_qs;
    // Fine has no message and falls through to the empty string.
    case EmailLeave::Fine: break;
    }
    return {};
}

SaveCheck save(Boxes& b, HallRecord& h, bool singleUnbalanced, bool doubleUnbalanced) {
    // A reference, so the boxes are not copied. The identity texts below go into the record as
    // they stand; the web address, features, listing lines, free state and e-mail are trimmed on
    // the way.
    const auto& t = b.fields;
    h.Hall = t[HallBox];
    h.Street = t[StreetBox];
    h.City = t[CityBox];
    h.Postal = t[PostalBox];
    h.Area = t[AreaBox];
    h.Phone = t[PhoneBox];
    h.Ext = t[ExtBox];
    h.Fax = t[FaxBox];
    h.Inquiry = t[InquiryBox];
    h.InfoUrl = t[InfoUrlBox];
    const QString web = t[WebBox].trimmed();
    // The prefix alone is what enteredText put there, not an address, so it is stored as blank.
    h.Web = web == httpPrefix ? QString() : web;
    for (int i = 0; i < FeatureCount; ++i) h.Feature(i + 1) = b.features.at(size_t(i)).trimmed();
    h.Line1 = t[Line1Box].trimmed();
    h.Line2 = t[Line1Box + 1].trimmed();
    h.Line3 = t[Line1Box + 2].trimmed();
    h.Line4 = t[Line1Box + 3].trimmed();

    switch (countrylists::statePlace(b.country)) {
    case countrylists::StatePlace::StateList:
        // The text decides, not the index, because a typed state has index -1. The prompt's text
        // is stored as blank, which the Required check below then refuses.
        h.State = b.stateText == countrylists::states().at(0) ? QString() : b.stateText;
        break;
    case countrylists::StatePlace::ProvinceList:
        // Provinces can only be chosen, so the index is enough: 9 stores "Ontario" and 0 stores
        // blank.
        h.State = countrylists::stored(countrylists::provinces(), b.province);
        break;
    case countrylists::StatePlace::FreeBox: h.State = t[StateBox].trimmed(); break;
    }
    h.Country = countrylists::stored(countrylists::countries(), b.country);

    // A blank box leaves the stored address as it is.
    const QString email = t[EmailBox].trimmed();
    if (!email.isEmpty()) {
        // False means that the address is acceptable, and only then does it replace the stored
        // one.
        if (!playercard::ValidateEmail(email))
            h.Email = email;
        else if (b.emailReg) {
            // The option is cleared in the boxes and in the record together, so the window can
            // show it unchecked. Saving again with the same bad address then finds the option off
            // and returns EmailBadFormat instead.
            b.emailReg = false;
            h.EmailReg = 0;
            return SaveCheck::EmailNeedsValid;
        } else
            return SaveCheck::EmailBadFormat;
    }
    // Reached only when the address was accepted or the box was blank; both refusals above return
    // earlier.
    h.EmailReg = b.emailReg ? 1 : 0;

    // The record is tested rather than the boxes, because only there have the state and country
    // been settled from the list, province or free box. With no country chosen, index 0 has stored
    // a blank Country and the save is refused here.
    if (h.Hall.isEmpty() || h.Street.isEmpty() || h.City.isEmpty() || h.State.isEmpty() ||
        h.Country.isEmpty() || h.Area.isEmpty() || h.Phone.isEmpty())
        return SaveCheck::Required;
    // The caller works out both payout flags beforehand. If both are set, only the single table is
    // reported, and the double one comes up once the first is corrected.
    if (singleUnbalanced) return SaveCheck::SingleUnbalanced;
    if (doubleUnbalanced) return SaveCheck::DoubleUnbalanced;
    return SaveCheck::Ok;
}

QString saveMessage(SaveCheck check) {
    // The shared tail of both payout messages. Its leading space joins it to "single" or "double".
    const QString payout = u" elimination payout distribution.  The payout table must be "
                           "balanced prior to accessing other features.  You may either reset "
                           "to Marovex's default or correct your table."_qs;
    switch (check) {
    case SaveCheck::EmailNeedsValid:
        return u"You must enter a valid email address in order to accept email registration.  "
               "Please correct and reset the option..."_qs;
    case SaveCheck::EmailBadFormat:
        return u"The email address as entered is not properly formatted. (Usage; "
               "user@example.com with no space)"_qs;
    case SaveCheck::Required:
        return u"You must complete the minimum \"Pool Hall setup\" fields (shown in red) prior "
               "to creating or publishing any new tournaments."_qs;
    case SaveCheck::SingleUnbalanced:
        return u"There are errors in your single"_qs + payout;
    case SaveCheck::DoubleUnbalanced:
        return u"There are errors in your double"_qs + payout;
    case SaveCheck::Ok: break;
    }
    return {};
}

int focusAfter(SaveCheck check) {
    switch (check) {
    case SaveCheck::EmailNeedsValid:
    case SaveCheck::EmailBadFormat: return EmailBox;
    // The first box is used whichever of the required fields is blank.
    case SaveCheck::Required: return HallBox;
    // No box is to blame for an unbalanced payout table or an accepted save. The caller must check
    // for -1 before using the result as a box number.
    default: return -1;
    }
}

QString exitQuestion() {
    return u"You must have a valid Hall identity setup prior to accessing Tournament setup.  "
           "Exit Marovex ?"_qs;
}

QString notAWebAddress(const QString& text) {
    // Trimmed so that the quotes close directly around what was typed.
    return u"\""_qs + text.trimmed() +
           u"\" is not a web address.  Please enter the full address, e.g. http://www.example.com"_qs;
}

QString firstSetupNotice() {
    return u"All tournaments created with Marovex are linked to this Hall (or organization) "
           "identity.  Please complete the minimum required fields (shown in red) prior to "
           "accessing other features.  You may return and change this information at any time "
           "by selecting 'Pool Hall setup' from the main window's setup menu."_qs;
}

QString helpText(int index, const QString& infoUrl) {
    switch (index) {
    case 0:
        return u"These 5 lines are your default tournament features and highlights.  They will "
               "be loaded by default when a tournament is created.  You may then re-edit the "
               "content for each tournament from the tournament setup window.  Use them to "
               "specify local rules and other tournament standards.  For example : 'BCA rules "
               "applies'  'Equipment specs' etc..."_qs;
    case 1:
        // The address is inserted as given, so the caller passes it already trimmed; no other help
        // text uses it.
        return u"These 4 lines will appear with your listing on the Web at "_qs + infoUrl +
               u".  Use them to specify location features, hours of operation, special nights, "
               "etc."_qs;
    case 2:
        return u"This local payout table defines how prizes are allocated for all tournaments "
               "created with Marovex.  The table is first loaded with Marovex's defaults, and is "
               "fully customizable to your own specification.  The percentage of registration "
               "fee allocated to prizes, and the 'Money added' can be individually adjusted per "
               "tournament, within the tournament setup window.  All columns must add up to "
               "100%.  Although Marovex monitors the logic and will advise if there are any "
               "obvious errors, ensuring a coherent player range and prize distribution is "
               "passed on to you."_qs;
    case 3:
        return u"This race definition will be loaded by default when a tournament is created.  "
               "You may then re-edit the definition for each tournament using the tournament "
               "setup window.  The race in progress will appear within the small triangle near "
               "the pool table when a rack is dropped on the table."_qs;
    case 5:
        return u"Any updates to your Hall setup are automatically saved when exiting Hall "
               "setup."_qs;
    case 6:
        return u"Your Hall information will be automatically published when uploading your "
               "first tournament.  You may also publish your Hall info separately using this "
               "option.  Once the Hall info is published, you can use the hyperlink at the "
               "bottom right to access your listing on the Web."_qs;
    case 7:
        return u"All tournaments, either new or existing, are linked to this Hall/Tour identity "
               "name.  The normal usage is to enter the name of the Pool Hall where the "
               "tournaments are taking place.  If you are managing a Tour where the location "
               "varies, enter the Tour name, with the organizer's address and detail, and use "
               "the \"Manager's Comment\" available from Tournament setup to specify the "
               "location of each tournament."_qs;
    case 8:
        return u"Check mark this option if you accept tournament registration by email.  This "
               "enables the email-registration Web interface for any tournaments you are "
               "publishing on the Web.  Note that this is a \"Hall/Tour\" standard affecting "
               "all tournaments, and you must first have a properly formatted email address "
               "prior to setting this option.  If you don't accept email registration, leave "
               "the option unchecked.\n\nThis option allows email-registration for any customer "
               "registered in your database by supplying their \"Alias\", Name, Address, Phone "
               "# and Email on a Web registration form linked to a specific tournament.  As per "
               "Web instructions (and to avoid doubtful registrations), new customers must "
               "first call the organization and register in the database.  Customers using "
               "this method will expect a tournament-registration confirmation reply."_qs;
    case 9:
        return u"This percentage allocated value is a default, and can be adjusted for each "
               "tournament from the \"Tournament setup window\"."_qs;
    // Index 4 and numbers outside 0..9 give an empty string, which means there is no help to show.
    default: return {};
    }
}

} // namespace hallform
