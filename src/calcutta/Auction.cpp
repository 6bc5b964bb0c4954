/*
 * Runs the auction side of the Calcutta manager: it lists the competitors, puts one on the block,
 * takes the buyer's details and writes the wager into the shared tournament record, ctx().mytour.
 * load() fills the state and finishLoad() ends the loading. chooseCompetitor() then sets
 * AuctionIndex, the line in the list, and AuctionSlot, the slot in the record. The box methods
 * edit wagerFields and raise WagerPending; nothing reaches the record until RegisterWager() has
 * checked the card and SaveWager() copies it over.
 */
#include "calcutta/Auction.h"

#include "calcutta/CalcuttaWorkTable.h"

#include "app/Sounds.h"
#include "calcutta/CalcuttaPrizes.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/WindowService.h"
#include "players/PlayerCard.h"
#include "printing/PrintRun.h"
#include "records/PlayerFile.h"
#include "setup/SetupLoad.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString EditingText = u"Please complete your payout editing before going any further."_qs;
const QString SelectText = u"You must first select a competitor from the above listing."_qs;

// The text is lowered before CapIt sees it, so "JOHN SMITH" arrives as "john smith". Blank text
// comes back as it was, spaces included.
QString capitalised(const QString& text) {
    const QString t = text.trimmed();
    return t.isEmpty() ? text : playercard::CapIt(t.toLower());
}

} // namespace

Auction::Auction(QObject* parent)
    : QObject(parent) {}

Auction::~Auction() {
    unload();
}

int Auction::msg(const QString& text, int style) {
    return ctx().msgBox(text, style);
}

// The card state is reset before the record is read, so nothing stays from an earlier opening.
// FormLoading is still true on return; finishLoad() clears it. The player file has to be opened
// before the lines are built, because playerOf() reads from it.
void Auction::load() {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    FormLoading = true;
    c.inCode = false;
    AuctionIndex = -1;
    AuctionSlot = 0;
    WagerPending = false;
    ExitWithoutSave = false;
    listIndex = -1;
    CompetitorRecord = PlayerRecord();
    wagerFields = {};
    cardHeading = {};
    blockCaption.clear();
    sold = false;
    history.clear();
    paidChoice = -1;
    receiptEnabled = false;
    m_charityWarned = m_retainWarned = m_modifyWarned = false;

    m_saved = std::make_unique<TourRecord>(r);
    statusLine = calcutta::statusText(r.TourState);
    stamp = r.CalcStamp.text();
    organiser = r.CalcOrganizer.text();
    allotment = calcutta::percentText(r.CalcPrizePct);
    OptRetain = r.BenefKind != 0 ? 1 : 0;
    beneficiary = {r.BenefName.text(), r.BenefAddress.text(), r.BenefCity.text()};
    // The two percentages are complementary: an allotment of 90 leaves a remainder of 10.
    remainder = calcutta::percentText(100 - r.CalcPrizePct);
    header = calcutta::headerLines(r, c.myhall);

    // A handle of our own beside the setup window's. A file that is not there is not made
    // here: the list then comes from the tournament alone.
    guard(u"frmCalcuttaL"_qs, [&] {
        const QString path = playerfile::path(c.dataPath);
        if (!QFileInfo::exists(path)) {
            msg(u"The player database %1 is not there: the competitors are listed with their "
                "aliases from the tournament only."_qs.arg(QDir::toNativeSeparators(path)),
                Msg::OkOnly + Msg::Exclamation);
            // This leaves the lambda, not load(), so the list below is still built, with the
            // aliases the tournament holds.
            return;
        }
        const OpenRecordFile::Opened opened = m_playerFile.open(path);
        const QString message = playerFileMessage(opened, m_playerFile);
        if (!message.isEmpty()) msg(message, Msg::OkOnly + Msg::Exclamation);
    });

    competitorLines.clear();
    competitorIds.clear();
    // Stops at the first slot without a positive Sex, or after slot 64. Both lists grow together,
    // so line k has its player id at k and starts out as slot k + 1.
    for (int i = 1; i <= 64 && r.Sex(i) > 0; ++i) {
        competitorLines << calcutta::competitorLine(r, i, playerOf(i));
        competitorIds << r.PlayerId(i);
    }
    ShowPrize();
}

// FormLoading is cleared before changed() goes out, so a directly connected slot already finds the
// loading over.
void Auction::finishLoad() {
    ShowPrize();
    FormLoading = false;
    emit changed();
}

void Auction::unload() {
    m_playerFile.close();
}

// When the read does not report success, p is replaced by a blank record, so nothing a failed read
// left in it reaches the card.
PlayerRecord Auction::playerOf(int slot) {
    const TourRecord& r = ctx().mytour;
    PlayerRecord p;
    bool read = false;
    guard(u"frmCalcuttaL"_qs, [&] { read = playerfile::read(m_playerFile, r.PlayerId(slot), p); });
    if (!read) {
        // Without the database the tournament's alias still names the competitor.
        p = PlayerRecord();
        p.Alias = r.Alias(slot).text();
    }
    return p;
}

int Auction::findSlot(int index) const {
    const TourRecord& r = ctx().mytour;
    if (index < 0 || index >= competitors()) return 0;
    const int id = competitorIds.at(index);
    // The list is in slot order: line k is slot k + 1, unless the slots moved since.
    const int slot = index + 1;
    if (r.Sex(slot) > 0 && r.PlayerId(slot) == id) return slot;
    const int n = std::min(ctx().players.registrationCount(), 64);
    for (int s = 1; s <= n; ++s)
        if (r.Sex(s) > 0 && r.PlayerId(s) == id) return s;
    return 0;
}

bool Auction::anyWager() const {
    return calcutta::wagersRegistered(ctx().mytour, ctx().players.registrationCount());
}

bool Auction::chooseCompetitor(int index) {
    AppContext& c = ctx();
    if (index < 0 || index >= competitors()) return false;
    const QString tag = u"LstPLRC"_qs;
    bool accepted = true;
    if (c.mytour.MixCount == 0)
        msg(u"You should randomize the starting position of all registered competitors prior "
            "to the auction.  This step also randomizes the auction sequence.  (Access the "
            "randomize feature from the tournament setup)"_qs,
            Msg::OkOnly);
    // A pending card is settled before the new competitor is looked up, because fillCard()
    // overwrites the boxes and clears WagerPending.
    if (WagerPending) {
        const int answer = msg(
            u"Save change to "_qs + cardHeading.at(1).trimmed() + u"'s wager info?"_qs, Msg::YesNo);
        // Passing true skips the started test in RegisterWager(), so a pending card can still be
        // registered once the tournament is under way. If registering fails, the list selection
        // goes back to the competitor still on the card.
        if (answer == Msg::Yes && !RegisterWager(true)) {
            listIndex = AuctionIndex;
            emit changed();
            return false;
        }
        // After a No the typed text is given up: fillCard() below rewrites the boxes from the
        // record.
        WagerPending = false;
    }
    const int slot = findSlot(index);
    if (slot == 0) {
        msg(u"No registration of this tournament holds this competitor: no wager can be entered "
            "for it.  Close and reopen the Calcutta manager."_qs,
            Msg::OkOnly + Msg::Exclamation);
        // The card stays on the competitor it showed, as registered.
        if (AuctionIndex >= 0) fillCard(AuctionIndex, AuctionSlot, false);
        listIndex = AuctionIndex;
        emit changed();
        return false;
    }
    guard(tag, [&] { fillCard(index, slot, true); });
    listIndex = AuctionIndex;
    emit changed();
    return accepted;
}

// Loads the card from the record. Boxes are assigned directly instead of through setBox(), and the
// paid choice goes through setOptPaid() instead of choosePaid(), so loading shows no refusal. The
// flags are reset last: the new card starts with nothing pending and may give its modification
// warning again.
void Auction::fillCard(int index, int slot, bool announce) {
    const TourRecord& r = ctx().mytour;
    history.clear();
    AuctionIndex = index;
    AuctionSlot = slot;
    CompetitorRecord = playerOf(slot);
    const QString alias = CompetitorRecord.Alias.text();
    historyCaption = alias + u"'s tournament history"_qs;
    cardHeading.at(0) = u"# "_qs + QString::number(index + 1);
    cardHeading.at(1) = CompetitorRecord.FullName.text();
    cardHeading.at(2) =
        r.CalcPrize(slot) > 0 ? format::mask(r.CalcPrize(slot), u"####0.00") : QString();
    wagerFields.at(NameBox) = r.CalcOwner(slot).text();
    wagerFields.at(WagerBox) = format::mask(r.Wager(slot), u"####0.00");
    wagerFields.at(AddressBox) = r.OwnerAddress(slot).text();
    wagerFields.at(CityBox) = r.OwnerCity(slot).text();
    wagerFields.at(ContactBox) = r.OwnerContact(slot).text();
    wagerFields.at(MemoBox) = r.CalcMemo(slot).text();
    wagerFields.at(IdCardBox) = r.OwnerIdCard(slot).text();
    setOptPaid(r.WagerPaid(slot) != 0 ? 1 : 0);
    // The owner's name decides the sale, not the amount. The draw sound needs an unsold
    // competitor, a tournament still in setup and announce, which is false when the old card is
    // merely shown again.
    if (!r.CalcOwner(slot).isEmpty()) {
        blockCaption = u"SOLD: "_qs + alias;
        sold = true;
    } else if (r.inSetup()) {
        if (announce) PlaySound(Sound::Draw);
        blockCaption = u"Now auctionning: "_qs + alias;
        sold = false;
    } else {
        blockCaption = alias + u", no wager."_qs;
        sold = false;
    }
    history = calcutta::historyLines(CompetitorRecord);
    m_modifyWarned = false;
    WagerPending = false;
}

// Unchanged text returns early. Reformatting a box to what it already shows therefore does not
// make the card pending, and a window that echoes the text back does not start a loop of changed()
// signals.
void Auction::setBox(int box, const QString& text) {
    if (box < 0 || box >= BoxCount) return;
    if (wagerFields.at(size_t(box)) == text) return;
    wagerFields.at(size_t(box)) = text;
    WagerPending = true;
    emit changed();
}

int Auction::boxLimit(int box) {
    switch (box) {
    case WagerBox: return 6;
    case MemoBox: return 35;
    case IdCardBox: return 25;
    default: return 0;
    }
}

// The limit is tested before the key, so characters beyond it are cut without a message. In the
// wager box "12a5" becomes "125" with one digits message, and "1234567" becomes "123456" with
// none.
void Auction::typeBox(int box, const QString& text) {
    const int limit = boxLimit(box);
    QString kept;
    for (QChar ch : text) {
        if (limit > 0 && kept.size() >= limit) break;
        if (boxKey(box, ch)) kept += ch;
    }
    setBox(box, kept);
}

// The silent counterpart of boxPress(). The name and amount are closed while the table is edited,
// with no competitor chosen, or after the start; the other boxes may take the focus at any time.
bool Auction::boxFocus(int box) {
    if (box != NameBox && box != WagerBox) return true;
    if (tableEditing() || AuctionIndex == -1 || ctx().mytour.started()) {
        focus(GuardFocus);
        return false;
    }
    return true;
}

// The first reason that applies is the one shown. The focus moves to the guard before the message
// opens, so the refused box does not hold it behind the message. After the start the address,
// contact, memo and card boxes stay open.
bool Auction::boxPress(int box) {
    QString refusal;
    if (tableEditing())
        refusal = EditingText;
    else if (competitors() == 0)
        refusal = u"There is currently no competitor registered to this tournament."_qs;
    else if (AuctionIndex < 0)
        refusal = SelectText;
    else if ((box == NameBox || box == WagerBox) && ctx().mytour.started())
        refusal = u"Tournament started, no Calcutta modification to player or wager allowed."_qs;
    if (!refusal.isEmpty()) {
        focus(GuardFocus);
        msg(refusal, Msg::OkOnly);
        return false;
    }
    // Given once per card: fillCard() resets m_modifyWarned when a competitor is loaded.
    if (box == WagerBox && ctx().mytour.Wager(AuctionSlot) != 0 && !m_modifyWarned) {
        m_modifyWarned = true;
        msg(u"You are modifying a previously registered wager."_qs, Msg::OkOnly);
    }
    return true;
}

// Esc (27) and Enter (13) save nothing here; they move the focus away and remind the user to
// register. The wager box lets backspace (8) through along with the digits, so a decimal point
// cannot be typed.
bool Auction::boxKey(int box, QChar key) {
    if (key == QChar(27) || key == QChar(13)) {
        focus(GuardFocus);
        msg(u"Hit \"Register wager info\" once finish editing."_qs, Msg::OkOnly);
        return false;
    }
    if (box == WagerBox && key != QChar(8) && !(key >= u'0' && key <= u'9')) {
        msg(u"Only Digits are accepted in this field."_qs, Msg::OkOnly);
        return false;
    }
    return true;
}

// Changes go through setBox(), so leaving a box makes the card pending only if the text really
// changes: "250" becomes "250.00" and is pending, while "250.00" stays as it is.
void Auction::boxLeft(int box) {
    if (box < 0 || box >= BoxCount) return;
    const QString& text = wagerFields.at(size_t(box));
    if (box == NameBox || box == AddressBox || box == CityBox) {
        if (!text.trimmed().isEmpty()) setBox(box, capitalised(text));
    } else if (box == WagerBox) {
        setBox(box, format::mask(format::roundHalfEven(format::leadingNumber(text)), u"#####0.00"));
    }
}

// For choices made by code: it checks nothing and leaves WagerPending alone. A user's click goes
// through choosePaid().
void Auction::setOptPaid(int index) {
    paidChoice = index;
    // The paid handler under inCode only sets the receipt button.
    receiptEnabled = index == 1;
}

// The click is applied first and taken back if refused. Without a competitor neither choice stays
// set; during table editing the opposite choice is put back. Yes needs a name and an amount above
// zero, otherwise it falls back to No and the focus goes to the box to fill. No is accepted
// without them.
void Auction::choosePaid(int index) {
    receiptEnabled = index == 1;
    paidChoice = index;
    if (AuctionIndex < 0) {
        focus(GuardFocus);
        msg(SelectText, Msg::OkOnly);
        paidChoice = -1;
        receiptEnabled = false;
    } else if (tableEditing()) {
        focus(GuardFocus);
        msg(EditingText, Msg::OkOnly);
        setOptPaid(index == 1 ? 0 : 1);
    } else if (index == 0) {
        WagerPending = true;
    } else {
        const bool noName = wagerFields.at(NameBox).trimmed().isEmpty();
        const bool noAmount = !(format::leadingNumber(wagerFields.at(WagerBox)) > 0);
        QString refusal;
        int box = NameBox;
        if (noName && noAmount)
            refusal = u"You must supply the Wager's NAME and AMOUNT waged."_qs;
        else if (noName)
            refusal = u"You must supply the wager's NAME."_qs;
        else if (noAmount) {
            refusal = u"You must supply the wager's AMOUNT."_qs;
            box = WagerBox;
        }
        if (refusal.isEmpty()) {
            WagerPending = true;
        } else {
            msg(refusal, Msg::OkOnly);
            setOptPaid(0);
            focus(box);
        }
    }
    emit changed();
}

// True means the card was written, either as a sale or as a return to auction; callers that need a
// sale must check the wager as well. With fromCard true a started tournament is no obstacle.
bool Auction::RegisterWager(bool fromCard) {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    if (!fromCard && r.started()) {
        msg(u"Tournament started, no Calcutta modification allowed."_qs, Msg::OkOnly);
        return false;
    }
    if (tableEditing()) {
        focus(GuardFocus);
        msg(EditingText, Msg::OkOnly);
        return false;
    }
    if (AuctionIndex < 0) {
        focus(GuardFocus);
        msg(competitors() == 0
                ? u"You must first register some players using the tournament setup."_qs
                : u"You must first select a competitor from the above listing and complete the "
                  "wager information (Name and amount at the minimum)."_qs,
            Msg::OkOnly);
        return false;
    }
    const int slot = AuctionSlot;
    const QString name = wagerFields.at(NameBox).trimmed();
    const double amount = format::leadingNumber(wagerFields.at(WagerBox));
    const QString alias = r.Alias(slot).text();
    // Emptying both name and amount of a registered wager asks for a return to auction. Emptying
    // just one of them is refused further down.
    if (r.Wager(slot) > 0 && name.isEmpty() && !(amount > 0)) {
        const int answer =
            msg(alias + u" was already auctionned to "_qs + r.CalcOwner(slot).text() +
                    u" for the amount of "_qs + format::mask(r.Wager(slot), u"####0.00") +
                    u". Would you like to return "_qs + alias + u" back up for auction?."_qs,
                Msg::YesNo);
        if (answer == Msg::Yes) {
            r.CalcOwner(slot) = QString();
            r.Wager(slot) = 0;
            // choosePaid(0) raises WagerPending, and clearing boxes with setBox() can raise it
            // again. SaveWager() at the end of this branch clears it for good and stores the
            // emptied boxes.
            choosePaid(0);
            WagerPending = false;
            for (int b : {AddressBox, CityBox, ContactBox}) setBox(b, QString());
            blockCaption = u"Now auctionning "_qs + alias;
            sold = false;
            ShowPrize();
            SaveWager();
            return true;
        }
        // The sale stands, so its name and amount are put back from the record before SaveWager()
        // runs; otherwise the empty boxes would erase it. Edits to the other boxes are stored, yet
        // the result is false because no new sale was made.
        setBox(WagerBox, format::mask(r.Wager(slot), u"####0.00"));
        setBox(NameBox, r.CalcOwner(slot).text());
        SaveWager();
        return false;
    }
    QString refusal;
    int box = NameBox;
    if (name.isEmpty() && !(amount > 0))
        refusal = u"You must supply the Wager's NAME and AMOUNT waged at the minimum to register "
                  "an auction."_qs;
    else if (name.isEmpty())
        refusal = u"You must supply the wager's NAME to register the auction, or remove the "
                  "wager's amount to return a competitor back up for auction."_qs;
    else if (!(amount > 0)) {
        refusal = u"You must supply the wager's AMOUNT to register the auction, or remove the "
                  "wager's name to return a competitor back up for auction."_qs;
        box = WagerBox;
    }
    if (!refusal.isEmpty()) {
        msg(refusal, Msg::OkOnly);
        focus(box);
        emit changed();
        return false;
    }
    blockCaption = u"SOLD: "_qs + alias;
    sold = true;
    SaveWager();
    return true;
}

// Copies the card into the record without checking it; RegisterWager() does the checking. A blank
// name is stored as an empty owner, which fillCard() takes as unsold. The slot test protects the
// record while no competitor is chosen, when AuctionSlot is 0.
void Auction::SaveWager() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    const int slot = AuctionSlot;
    if (slot < 1 || slot > 64) return;
    const double amount = format::leadingNumber(wagerFields.at(WagerBox));
    wagerFields.at(WagerBox) = format::mask(amount, u"####0.00");
    const QString& name = wagerFields.at(NameBox);
    r.CalcOwner(slot) = name.trimmed().isEmpty() ? QString() : name;
    r.Wager(slot) = amount;
    r.OwnerAddress(slot) = wagerFields.at(AddressBox).trimmed();
    r.OwnerCity(slot) = wagerFields.at(CityBox).trimmed();
    r.OwnerContact(slot) = wagerFields.at(ContactBox).trimmed();
    r.CalcMemo(slot) = wagerFields.at(MemoBox).trimmed();
    r.OwnerIdCard(slot) = wagerFields.at(IdCardBox).trimmed();
    // Anything but No is stored as -1; fillCard() reads a value other than 0 as paid.
    r.WagerPaid(slot) = paidChoice == 0 ? 0 : -1;
    WagerPending = false;
    // The line is rebuilt after the record is written, since its text is made from the record.
    if (AuctionIndex >= 0 && AuctionIndex < competitors())
        competitorLines[AuctionIndex] = calcutta::competitorLine(r, slot, playerOf(slot));
    showWagersInSetup(slot);
    ShowPrize();
}

// The entry card is changed only when the setup has this very slot open. It is fetched whole,
// given the new buyer and amount and put back, so its other fields keep what they held.
void Auction::showWagersInSetup(int slot) {
    const TourRecord& r = ctx().mytour;
    PlayersModel& players = ctx().players;
    if (slot >= 1 && slot <= 64 && players.regSlot() == slot) {
        PlayersModel::RegistrationCard card = players.registrationCard();
        card.calcuttaBuyer = r.CalcOwner(slot).text();
        card.calcuttaAmount = format::mask(r.Wager(slot), u"###0.00");
        players.setRegistrationCard(card);
    }
    players.UpList2(r, true);
}

void Auction::printReceipt() {
    AppContext& c = ctx();
    focus(GuardFocus);
    if (tableEditing()) {
        msg(EditingText, Msg::OkOnly);
        return;
    }
    // Registering also succeeds when the competitor goes back up for auction. The wager is then 0,
    // and the test that follows stops the receipt.
    if (!RegisterWager(true)) {
        msg(u"Auction must be succesfully registered in order to print receipt."_qs, Msg::OkOnly);
        return;
    }
    if (!(c.mytour.Wager(AuctionSlot) > 0)) {
        msg(u"Cannot print receipt."_qs, Msg::OkOnly);
        return;
    }
    // The receipt's details are handed to printing only after the save has succeeded, so a failed
    // save prints nothing.
    if (!SaveCalcutta(false)) return;
    c.printing.printKind = int(Report::CalcuttaReceipt);
    c.printing.receiptName = wagerFields.at(NameBox).trimmed();
    c.printing.receiptSlot = AuctionSlot;
    printReport(Report::CalcuttaReceipt);
}

bool Auction::ImaStart_MouseDown() {
    if (ctx().app.soundOff) return false;
    PlaySound(Sound::AuctionOpenClose);
    return true;
}

// The picture reacts while the competitor on the card is unsold. With the sound off, or nobody
// chosen, the press is ignored.
bool Auction::Image2_MouseDown() {
    if (sold || ctx().app.soundOff || AuctionIndex < 0) return false;
    PlaySound(Sound::Sold);
    return true;
}

// Unlike chooseCompetitor(), this passes false, so a started tournament refuses the registration.
// After a No the result is true, with WagerPending and the typed boxes left as they are.
bool Auction::settlePendingWager() {
    if (!WagerPending) return true;
    const int answer =
        msg(u"Save change to "_qs + cardHeading.at(1).trimmed() + u"'s wager info?"_qs, Msg::YesNo);
    if (answer == Msg::Yes && !RegisterWager(false)) {
        listIndex = AuctionIndex;
        emit changed();
        return false;
    }
    return true;
}
