/*
 * Keeps the state behind the player card, the player list and the tournament's registrations, and
 * signals views when it changes. Simple setters pass a field, its new value and a signal to `set`;
 * setters for one part of a structure change a copy and hand it over whole. Registrations are
 * addressed by slots from 1, while their signals and the selected line count from 0.
 * readRegistration and UpList2 bring data in from a TourRecord, and writeRegistrations puts the
 * lines back into one.
 */
#include "players/PlayersModel.h"

#include "platform/Format.h"
#include "records/TourRecord.h"


QString CumulativePot::text() const {
    switch (shown) {
    case Shown::Blank: return {};
    case Shown::NotAvailable: return QStringLiteral("N/A");
    case Shown::Amount: break;
    }
    return format::mask(amount, u"####0.00");
}

void PlayersModel::setCardState(CardState state, int id) {
    // State and id change in a copy and are handed over together, so no listener sees the new
    // state with the old id.
    PlayerCard card = m_card;
    card.state = state;
    card.id = id;
    set(m_card, card, &PlayersModel::cardChanged);
}

void PlayersModel::setAdding(bool adding) {
    set(m_card.adding, adding, &PlayersModel::cardChanged);
}

void PlayersModel::setSaveEnabled(bool enabled) {
    set(m_card.saveEnabled, enabled, &PlayersModel::cardChanged);
}

void PlayersModel::setRefreshEnabled(bool enabled) {
    set(m_card.refreshEnabled, enabled, &PlayersModel::cardChanged);
}

void PlayersModel::setCardAlias(const QString& alias) {
    // Taken through the 8-character field type first, so the card holds the alias in its stored
    // form, not the raw text.
    FixedText<8> stored;
    stored = alias;
    set(m_card.Alias, stored, &PlayersModel::cardChanged);
}

void PlayersModel::setPlayerListRow(int row) {
    set(m_playerListRow, row, &PlayersModel::playerListChanged);
}

void PlayersModel::setPlayerListEnabled(bool enabled) {
    set(m_playerListEnabled, enabled, &PlayersModel::playerListChanged);
}

void PlayersModel::setCardValues(const PlayerCardValues& values) {
    set(m_cardValues, values, &PlayersModel::cardValuesChanged);
}

void PlayersModel::setCardBox(int box, const QString& text) {
    // A box number outside the card is ignored, which keeps boxes(box) within its range.
    if (box < 0 || box >= cardbox::Count) return;
    PlayerCardValues v = m_cardValues;
    v.boxes(box) = text;
    setCardValues(v);
}

void PlayersModel::setCardEnabled(bool enabled) {
    set(m_cardEnabled, enabled, &PlayersModel::cardValuesChanged);
}

void PlayersModel::setHistory(const QStringList& lines) {
    set(m_history, lines, &PlayersModel::historyChanged);
}

void PlayersModel::setSearchBox(const SearchBox& box) {
    set(m_searchBox, box, &PlayersModel::searchChanged);
}

const RegisteredPlayer* PlayersModel::registration(int slot) const {
    // Slot 1 is entry 0; slot 0 or one past the end gives null. The pointer leads into the list
    // itself, so it must not be kept across a change to the registrations.
    return slot >= 1 && slot <= m_registrations.size() ? &m_registrations[slot - 1] : nullptr;
}

int PlayersModel::slotOfAlias(const QString& alias) const {
    const QString wanted = alias.trimmed();
    // Case-sensitive, and only the wanted alias is trimmed. Of two equal aliases the lower slot
    // wins; 0 means none, as slots start at 1.
    for (int i = 0; i < m_registrations.size(); ++i)
        if (m_registrations[i].alias == wanted) return i + 1;
    return 0;
}

void PlayersModel::clearRegistrations() {
    // With no lines and no selection there is nothing to reset, so no signal goes out.
    if (m_registrations.isEmpty() && m_selectedLine == -1) return;
    m_registrations.clear();
    m_selectedLine = -1;
    emit registrationsReset();
}

void PlayersModel::addRegistration(const RegisteredPlayer& registration) {
    m_registrations.append(registration);
    // Sent after the append, with the line's index: the third registration is announced as 2.
    emit registrationAdded(int(m_registrations.size()) - 1);
}

void PlayersModel::setRegistration(int slot, const RegisteredPlayer& registration) {
    // The range is tested before the comparison, which reads the entry; an equal registration is
    // not announced.
    if (slot < 1 || slot > m_registrations.size() || m_registrations[slot - 1] == registration)
        return;
    m_registrations[slot - 1] = registration;
    emit registrationChanged(slot - 1);
}

void PlayersModel::readRegistration(const TourRecord& tour, int slot) {
    // A tournament has 64 slots, so a list line beyond them has nothing to be read from.
    if (slot > 64) return;
    setRegistration(slot, RegisteredPlayer::of(tour, slot));
}

void PlayersModel::setSelectedLine(int index) {
    // -1 is not accepted here; the selection goes back to none through clearRegistrations.
    if (index == m_selectedLine || index < 0 || index >= m_registrations.size()) return;
    m_selectedLine = index;
    emit selectedLineChanged(index);
}

void PlayersModel::writeRegistrations(TourRecord& tour) const {
    // All 64 slots are written, not just the listed ones, so slots past the end are blanked and
    // keep no earlier player. Sex becomes 1 for male, 2 for female and 0 for an empty slot.
    for (int k = 1; k <= 64; ++k) {
        const RegisteredPlayer* p = registration(k);
        tour.Alias(k) = p ? p->alias : QString();
        tour.PlayerId(k) = p ? qint16(p->playerId) : qint16(0);
        tour.Sex(k) = p ? (p->male ? 1 : 2) : 0;
    }
}

// Rereads every line, or just the selected one, then works out the totals from the tournament
// itself, so they cover all listed slots in either case.
void PlayersModel::UpList2(const TourRecord& tour, bool all) {
    const int listed = registrationCount();
    if (all) {
        for (int k = 1; k <= listed; ++k) readRegistration(tour, k);
    } else if (m_selectedLine >= 0) {
        readRegistration(tour, m_selectedLine + 1);
    }
    RegistrationTotals t;
    // The totals are built afresh and replace the old ones whole, so the pot has to be carried
    // over for the case where nothing below sets it.
    t.cumulativePot = m_totals.cumulativePot;
    double ticketMoney = 0;
    for (int k = 1; k <= listed && k <= 64; ++k) {
        t.calcuttaTotal += tour.Wager(k);
        t.ticketsSold += tour.Tickets(k);
        // Tickets of 4 and 6 at a cost of 5 make 50; with a BreakPot of 20 the cumulative pot
        // becomes 70.
        ticketMoney += tour.Tickets(k) * tour.TicketCost;
        // Only positive balances count: 10, -5 and 0 add up to 10, so a credit does not lower what
        // others owe.
        if (tour.BalanceDue(k) > 0) t.balancesDue += tour.BalanceDue(k);
    }
    // Without a break pool the cumulative pot keeps what the option put there ("N/A").
    if (ticketMoney + tour.BreakPot == -1)
        t.cumulativePot = {};
    else if (tour.BreakOption != 2)
        t.cumulativePot = CumulativePot::of(ticketMoney + tour.BreakPot);
    set(m_totals, t, &PlayersModel::totalsChanged);
}

void PlayersModel::setCumulativePot(const CumulativePot& pot) {
    // Starts from the current totals, so the wagers, tickets and balances stay as UpList2 left
    // them.
    RegistrationTotals t = m_totals;
    t.cumulativePot = pot;
    set(m_totals, t, &PlayersModel::totalsChanged);
}

void PlayersModel::setFrmRegist(const QString& caption) {
    set(m_frmRegist, caption, &PlayersModel::labelsChanged);
}

void PlayersModel::setShuffleText(const QString& text) {
    set(m_shuffleText, text, &PlayersModel::labelsChanged);
}

void PlayersModel::setBreakDraws(int draws) {
    set(m_breakDraws, draws, &PlayersModel::labelsChanged);
}

void PlayersModel::setTicketsToDraw(const QString& text) {
    set(m_ticketsToDraw, text, &PlayersModel::labelsChanged);
}

void PlayersModel::setRegSlot(int slot) {
    set(m_regSlot, slot, &PlayersModel::entryCardChanged);
}

void PlayersModel::setEntryFee(double fee) {
    set(m_entry.entryFee, std::optional<double>(fee), &PlayersModel::entryCardChanged);
}

void PlayersModel::setTotalDue(double due) {
    set(m_entry.totalDue, std::optional<double>(due), &PlayersModel::entryCardChanged);
}

void PlayersModel::setTicketsText(const QString& text) {
    set(m_entry.ticketsText, text, &PlayersModel::entryCardChanged);
}

void PlayersModel::setSeedMarkEnabled(bool enabled) {
    set(m_seedMarkEnabled, enabled, &PlayersModel::buttonsChanged);
}

void PlayersModel::setRemoveEnabled(bool enabled) {
    set(m_removeEnabled, enabled, &PlayersModel::buttonsChanged);
}

void PlayersModel::setRegisterEnabled(bool enabled) {
    set(m_registerEnabled, enabled, &PlayersModel::buttonsChanged);
}

void PlayersModel::setRegistrationCard(const RegistrationCard& card) {
    set(m_regCard, card, &PlayersModel::entryCardChanged);
}

void PlayersModel::setPaidText(const QString& text) {
    // Only the paid text changes; the card's other fields go back as they were.
    RegistrationCard card = m_regCard;
    card.paidText = text;
    setRegistrationCard(card);
}

void PlayersModel::setAnimation(const Animation& a) {
    set(m_animation, a, &PlayersModel::animationChanged);
}

// The lines go first, so a registrationsReset listener still sees the old cards and totals. The
// shuffle text, break draws, tickets to draw, registration slot and animation are not touched
// here.
void PlayersModel::resetRegistrations() {
    clearRegistrations();
    setFrmRegist(QString());
    set(m_entry, EntryCard{}, &PlayersModel::entryCardChanged);
    set(m_regCard, RegistrationCard{}, &PlayersModel::entryCardChanged);
    set(m_totals, RegistrationTotals{}, &PlayersModel::totalsChanged);
    // With the registrations gone, all three buttons return to enabled, whatever state they were
    // left in.
    setSeedMarkEnabled(true);
    setRemoveEnabled(true);
    setRegisterEnabled(true);
}
