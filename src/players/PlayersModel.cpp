#include "players/PlayersModel.h"

#include "platform/Format.h"
#include "records/TourRecord.h"

namespace {

QString twoDigits(int n) {
    return format::mask(n, u"00");
}

// A column of `width` characters; a longer text is shown whole.
QString right(const QString& s, int width) {
    return s.rightJustified(width, QLatin1Char(' '));
}
QString left(const QString& s, int width) {
    return s.leftJustified(width, QLatin1Char(' '));
}

} // namespace

QString CumulativePot::text() const {
    switch (shown) {
    case Shown::Blank: return {};
    case Shown::NotAvailable: return QStringLiteral("N/A");
    case Shown::Amount: break;
    }
    return format::mask(amount, u"####0.00");
}

void PlayersModel::setCardCaption(const QString& caption) {
    set(m_card.caption, caption, &PlayersModel::cardChanged);
}

void PlayersModel::setCmdBank0Caption(const QString& caption) {
    set(m_card.cmdBank0Caption, caption, &PlayersModel::cardChanged);
}

void PlayersModel::setCmdBank4Enabled(bool enabled) {
    set(m_card.cmdBank4Enabled, enabled, &PlayersModel::cardChanged);
}

void PlayersModel::setCommand2Enabled(bool enabled) {
    set(m_card.Command2Enabled, enabled, &PlayersModel::cardChanged);
}

void PlayersModel::setCardAlias(const QString& alias) {
    FixedText<8> stored;
    stored = alias;
    set(m_card.Alias, stored, &PlayersModel::cardChanged);
}

void PlayersModel::setList1Index(int row) {
    set(m_list1Index, row, &PlayersModel::List1Changed);
}

void PlayersModel::setList1Enabled(bool enabled) {
    set(m_list1Enabled, enabled, &PlayersModel::List1Changed);
}

void PlayersModel::setCardValues(const PlayerCardValues& values) {
    set(m_cardValues, values, &PlayersModel::cardValuesChanged);
}

void PlayersModel::setCardBox(int box, const QString& text) {
    if (box < 0 || box >= cardbox::Count) return;
    PlayerCardValues v = m_cardValues;
    v.txtBank(box) = text;
    setCardValues(v);
}

void PlayersModel::setCardEnabled(bool enabled) {
    set(m_cardEnabled, enabled, &PlayersModel::cardValuesChanged);
}

void PlayersModel::setList3(const QStringList& lines) {
    set(m_list3, lines, &PlayersModel::List3Changed);
}

void PlayersModel::setSearchBox(const SearchBox& box) {
    set(m_searchBox, box, &PlayersModel::searchChanged);
}

void PlayersModel::clearList2() {
    if (m_list2.items.isEmpty() && m_list2.itemData.isEmpty() && m_list2.index == -1) return;
    m_list2.clear();
    emit List2Reset();
}

void PlayersModel::addList2Line(const QString& line, int playerId) {
    m_list2.items.append(line);
    m_list2.itemData.append(playerId);
    emit List2LineAdded(int(m_list2.items.size()) - 1);
}

void PlayersModel::setList2Line(int index, const QString& line) {
    if (index < 0 || index >= m_list2.items.size() || m_list2.items[index] == line) return;
    m_list2.items[index] = line;
    emit List2LineChanged(index);
}

void PlayersModel::setList2PlayerId(int index, int playerId) {
    if (index < 0 || index >= m_list2.itemData.size() || m_list2.itemData[index] == playerId)
        return;
    m_list2.itemData[index] = playerId;
    emit List2LineChanged(index);
}

void PlayersModel::setList2Index(int index) {
    if (index == m_list2.index || !m_list2.select(index)) return;
    emit List2IndexChanged(index);
}

void PlayersModel::UpList2(const TourRecord& tour, bool all) {
    const int lines = int(m_list2.items.size());
    if (all) {
        for (int i = 0; i < lines && i < 64; ++i) setList2Line(i, registrationLine(tour, i + 1));
    } else if (m_list2.index >= 0 && m_list2.index < 64) {
        setList2Line(m_list2.index, registrationLine(tour, m_list2.index + 1));
    }
    RegistrationTotals t;
    t.txtBPot = m_totals.txtBPot;
    double ticketMoney = 0;
    for (int k = 1; k <= lines && k <= 64; ++k) {
        t.lblTC += tour.Wager(k);
        t.lblTB += tour.Tickets(k);
        ticketMoney += tour.Tickets(k) * tour.TicketCost;
        if (tour.BalanceDue(k) > 0) t.lblBD += tour.BalanceDue(k);
    }
    // Without a break pool the cumulative pot keeps what the option put there ("N/A").
    if (ticketMoney + tour.BreakPot == -1)
        t.txtBPot = {};
    else if (tour.BreakOption != 2)
        t.txtBPot = CumulativePot::of(ticketMoney + tour.BreakPot);
    set(m_totals, t, &PlayersModel::totalsChanged);
}

QString PlayersModel::registrationLine(const TourRecord& tour, int k) {
    return twoDigits(k) + (tour.Seeded(k) == -1 ? QStringLiteral("=") : QStringLiteral(" ")) +
           left(tour.Alias(k).text(), 8) + right(format::mask(tour.Wager(k), u"#####0"), 6) +
           QStringLiteral("   ") + right(twoDigits(tour.Tickets(k)), 2) + QStringLiteral("  ") +
           right(format::mask(tour.BalanceDue(k), u"###0.00"), 6) + QLatin1Char(' ') +
           (tour.Sex(k) == 1 ? QLatin1Char('M') : QLatin1Char('F'));
}

void PlayersModel::setCumulativePot(const CumulativePot& pot) {
    RegistrationTotals t = m_totals;
    t.txtBPot = pot;
    set(m_totals, t, &PlayersModel::totalsChanged);
}

void PlayersModel::setFrmRegist(const QString& caption) {
    set(m_frmRegist, caption, &PlayersModel::labelsChanged);
}

void PlayersModel::setLblRando(const QString& text) {
    set(m_lblRando, text, &PlayersModel::labelsChanged);
}

void PlayersModel::setLblBC(int draws) {
    set(m_lblBC, draws, &PlayersModel::labelsChanged);
}

void PlayersModel::setText1(const QString& text) {
    set(m_text1, text, &PlayersModel::labelsChanged);
}

void PlayersModel::setRegSlot(int slot) {
    set(m_regSlot, slot, &PlayersModel::entryCardChanged);
}

void PlayersModel::setLblPfee(double fee) {
    set(m_entry.lblPfee, std::optional<double>(fee), &PlayersModel::entryCardChanged);
}

void PlayersModel::setLblTotalDue(double due) {
    set(m_entry.lblTotalDue, std::optional<double>(due), &PlayersModel::entryCardChanged);
}

void PlayersModel::setTxtED(const QString& text) {
    set(m_entry.txtED, text, &PlayersModel::entryCardChanged);
}

void PlayersModel::setChkSeedEnabled(bool enabled) {
    set(m_chkSeedEnabled, enabled, &PlayersModel::buttonsChanged);
}

void PlayersModel::setCommand1Enabled(bool enabled) {
    set(m_command1Enabled, enabled, &PlayersModel::buttonsChanged);
}

void PlayersModel::setCmdBank2Enabled(bool enabled) {
    set(m_cmdBank2Enabled, enabled, &PlayersModel::buttonsChanged);
}

void PlayersModel::setRegistrationCard(const RegistrationCard& card) {
    set(m_regCard, card, &PlayersModel::entryCardChanged);
}

void PlayersModel::setTxtPaid(const QString& text) {
    RegistrationCard card = m_regCard;
    card.txtPaid = text;
    setRegistrationCard(card);
}

void PlayersModel::setAnimation(const Animation& a) {
    set(m_animation, a, &PlayersModel::animationChanged);
}

void PlayersModel::resetRegistrations() {
    clearList2();
    setFrmRegist(QString());
    set(m_entry, EntryCard{}, &PlayersModel::entryCardChanged);
    set(m_regCard, RegistrationCard{}, &PlayersModel::entryCardChanged);
    set(m_totals, RegistrationTotals{}, &PlayersModel::totalsChanged);
    setChkSeedEnabled(true);
    setCommand1Enabled(true);
    setCmdBank2Enabled(true);
}
