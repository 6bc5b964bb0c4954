/*
 * Holds the setup window's values and tells listeners which one changed. Most setters compare
 * first, return silently when nothing differs, and otherwise store the value and emit a signal, so
 * writing the same value back ends the exchange. The constructor fills the lists and calls reset,
 * which blanks the tournament's values and announces them together. The window caption, web
 * status, highlights, footnote, web link and loaded flag are not touched by a reset. The payout
 * texts and rows follow the elimination option.
 */
#include "setup/SetupModel.h"

#include "hall/HallModel.h"
#include "platform/Format.h"
#include "platform/RunError.h"
#include "records/HallRecord.h"
#include "records/TourRecord.h"

#include <utility>

namespace {

QString twoDigits(int n) {
    return format::mask(n, u"00");
}

} // namespace

SetupModel::SetupModel() {
    ControlList& day = m_lists[size_t(SetupList::DrawDay)];
    ControlList& month = m_lists[size_t(SetupList::DrawMonth)];
    ControlList& year = m_lists[size_t(SetupList::DrawYear)];
    ControlList& time = m_lists[size_t(SetupList::DrawTime)];
    ControlList& most = m_lists[size_t(SetupList::MaxEntries)];
    ControlList& least = m_lists[size_t(SetupList::MinEntries)];
    // With the placeholder at item 0, the index of a day equals the day, and likewise for the
    // months below.
    day.items << QStringLiteral("xx");
    for (int d = 1; d <= 31; ++d) day.items << twoDigits(d);
    month.items << QStringLiteral("xxxxxxxxx");
    for (int m = 1; m <= 12; ++m) month.items << format::monthName(m);
    year.items << QStringLiteral("xxxx");
    // The year 20yy sits at index yy - 2: 2003 at 1, 2050 at 48.
    for (int y = 3; y <= 50; ++y) year.items << QStringLiteral("20") + twoDigits(y);
    time.items << QStringLiteral("xx:xx xx");
    for (int half = 0; half < 2; ++half)
        for (int h = 0; h < 12; ++h)
            for (int m = 0; m < 60; m += 15) {
                // The noon hour shows as 12, while the midnight hour stays 00. Each hour has four
                // items, so 02:30 PM is item 1 + 48 + 8 + 2 = 59.
                const int shown = half == 1 && h == 0 ? 12 : h;
                time.items << twoDigits(shown) + QLatin1Char(':') + twoDigits(m) +
                                  (half == 0 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
            }
    most.items << QStringLiteral("xx");
    // Only the maximum has a placeholder, so n sits at index n - 1 there and at n - 2 in the
    // minimum: 32 is item 31 in one and 30 in the other.
    for (int n = 2; n <= 64; ++n) {
        most.items << twoDigits(n);
        least.items << twoDigits(n);
    }
    // Must come before the two selections below, since it sets every list to item 0.
    reset();
    // The first selections of the window's load; every tournament applied sets its own.
    most.index = 31; // 32 players
    // No minimum is selected at first. selectListItem cannot bring this state back, because it
    // refuses negative indexes.
    least.index = -1;
}

void SetupModel::reset() {
    // The fields are written directly and not through their setters, so listeners get the one
    // valuesChanged at the end instead of a signal for each value.
    for (ControlList& l : m_lists) l.index = 0;
    for (OptionState& o : m_options) o.selected = -1;
    m_options[size_t(SetupOption::Elimination)].enabled = true;
    m_otherGameText.clear();
    m_otherGameVisible = false;
    for (AmountBox& box : m_amounts) box = {};
    for (QString& s : m_raceTexts) s.clear();
    m_openTo.fill(false);
    m_locked = false;
    m_sectionsVisible = true;
    m_summaryVisible = false;
    m_payoutBoxesEnabled = true;
    m_totalPrize.reset();
    m_feesTaken.reset();
    m_payoutGrid = {};
    // A blank grid still marks every place as in use.
    m_payoutGrid.inUse.fill(true);
    m_summaryLines.clear();
    m_adviceVisible = false;
    m_reloadTableEnabled = true;
    emit valuesChanged();
}

const ControlList& SetupModel::list(SetupList l) const {
    return m_lists.at(size_t(l));
}

bool SetupModel::selectListItem(SetupList l, int index) {
    ControlList& list = m_lists.at(size_t(l));
    if (index < 0 || index >= list.items.size()) return false;
    // Choosing the current item again counts as success but emits nothing.
    if (list.index != index) {
        list.index = index;
        emit listChanged(l);
    }
    return true;
}

const OptionState& SetupModel::option(SetupOption o) const {
    return m_options.at(size_t(o));
}

void SetupModel::setOptionSelected(SetupOption o, int index) {
    OptionState& g = m_options.at(size_t(o));
    // -1 passes as "none selected". An index at or beyond the group's count is dropped silently,
    // such as 2 for the elimination, which has two options.
    if (index < -1 || index >= g.count || g.selected == index) return;
    g.selected = index;
    emit optionChanged(o);
}

void SetupModel::setEliminationEnabled(bool enabled) {
    OptionState& g = m_options.at(size_t(SetupOption::Elimination));
    if (g.enabled == enabled) return;
    g.enabled = enabled;
    emit optionChanged(SetupOption::Elimination);
}

void SetupModel::setOtherGameText(const QString& text) {
    if (text == m_otherGameText) return;
    m_otherGameText = text;
    emit boxChanged(Box::OtherGame, 0);
}

void SetupModel::setOtherGameVisible(bool visible) {
    if (visible == m_otherGameVisible) return;
    m_otherGameVisible = visible;
    emit boxChanged(Box::OtherGame, 0);
}

SetupModel::AmountBox& SetupModel::amountBox(Box box) {
    // Reuses the const lookup so that the mapping from box to slot is written once. The cast is
    // allowed because this overload runs on a non-const object.
    return const_cast<AmountBox&>(std::as_const(*this).amountBox(box));
}

const SetupModel::AmountBox& SetupModel::amountBox(Box box) const {
    switch (box) {
    case Box::EntryFee: return m_amounts[0];
    case Box::AddedMoney: return m_amounts[1];
    case Box::PrizePercent: return m_amounts[2];
    case Box::StartingPot: return m_amounts[3];
    case Box::TicketCost: return m_amounts[4];
    default: break;
    }
    throw RunError(5, QStringLiteral("Invalid procedure call or argument"));
}

std::optional<double> SetupModel::amount(Box box) const {
    return amountBox(box).amount;
}

const std::optional<QString>& SetupModel::typedText(Box box) const {
    return amountBox(box).typed;
}

void SetupModel::setAmount(Box box, std::optional<double> amount) {
    AmountBox& b = amountBox(box);
    // Held as shown: a value the mask would round is the value it shows.
    if (amount) amount = purse::cents(*amount);
    // An open edit has to end even when the amount stays the same: with 25 stored and "25.0"
    // typed, setting 25 gets past this test, drops the typed text and lets the box show its masked
    // form again.
    if (b.amount == amount && !b.typed) return;
    b.amount = amount;
    b.typed.reset();
    emit boxChanged(box, 0);
}

void SetupModel::setTypedText(Box box, const QString& text) {
    AmountBox& b = amountBox(box);
    if (b.typed == text) return;
    b.typed = text;
    emit boxChanged(box, 0);
}

QString SetupModel::amountText(Box box) const {
    const AmountBox& b = amountBox(box);
    // An empty typed text is still an edit, so a box the user has emptied shows blank and not its
    // stored amount.
    if (b.typed) return *b.typed;
    if (!b.amount) return {};
    return format::mask(*b.amount, box == Box::PrizePercent ? u"00.00" : u"###0.00");
}

void SetupModel::setPayoutBoxesEnabled(bool enabled) {
    if (enabled == m_payoutBoxesEnabled) return;
    m_payoutBoxesEnabled = enabled;
    // One flag governs both boxes, so both are announced.
    emit boxChanged(Box::PrizePercent, 0);
    emit boxChanged(Box::AddedMoney, 0);
}

void SetupModel::setRaceText(int k, const QString& text) {
    QString& race = m_raceTexts(k);
    if (race == text) return;
    race = text;
    emit boxChanged(Box::Race, k);
}

void SetupModel::setOpenTo(int i, bool ticked) {
    bool& open = m_openTo(i);
    if (open == ticked) return;
    open = ticked;
    emit openToChanged(i);
}

// Only the flag changes here. The sections, the summary and the payout boxes have setters of their
// own and keep their state.
void SetupModel::setLocked(bool locked) {
    set(m_locked, locked, &SetupModel::lockedChanged);
}

void SetupModel::setSectionsVisible(bool visible) {
    set(m_sectionsVisible, visible, &SetupModel::sectionsChanged);
}

void SetupModel::setSummaryVisible(bool visible) {
    set(m_summaryVisible, visible, &SetupModel::sectionsChanged);
}

void SetupModel::clearSummary() {
    if (m_summaryLines.isEmpty()) return;
    m_summaryLines.clear();
    emit sectionsChanged();
}

void SetupModel::setPurse(std::optional<double> feesTaken, std::optional<double> totalPrize) {
    if (feesTaken == m_feesTaken && totalPrize == m_totalPrize) return;
    // Both values are stored before the single signal, so a listener never sees new fees beside an
    // old purse.
    m_feesTaken = feesTaken;
    m_totalPrize = totalPrize;
    emit purseChanged();
}

void SetupModel::setPayoutGrid(const purse::Grid& grid) {
    set(m_payoutGrid, grid, &SetupModel::payoutGridChanged);
}

void SetupModel::setReloadTableEnabled(bool enabled) {
    set(m_reloadTableEnabled, enabled, &SetupModel::reloadTableChanged);
}

void SetupModel::setHighlight(int i, const QString& text) {
    QString& line = m_highlights(i);
    if (line == text) return;
    line = text;
    emit boxChanged(Box::Highlight, i);
}

void SetupModel::setFootnoteText(const QString& text) {
    if (text == m_footnoteText) return;
    m_footnoteText = text;
    emit boxChanged(Box::Footnote, 0);
}

void SetupModel::showTextBlock(bool footnote) {
    constexpr quint32 chosen = 0x00404000, other = 0x00948C65;
    const Arr<quint32, 1> colours = [&] {
        Arr<quint32, 1> c;
        // Label 0 belongs to the highlights and label 1 to the footnote.
        c(0) = footnote ? other : chosen;
        c(1) = footnote ? chosen : other;
        return c;
    }();
    // The colours are compared as well because the footnote starts hidden: a first call for the
    // highlights would otherwise return before any label colour was set.
    if (footnote == m_footnoteVisible && colours == m_textBlockLabelColours) return;
    m_footnoteVisible = footnote;
    m_textBlockLabelColours = colours;
    emit textBlockChanged();
}

void SetupModel::setAdviceVisible(bool visible) {
    set(m_adviceVisible, visible, &SetupModel::adviceChanged);
}

void SetupModel::showAdvice() {
    setAdviceVisible(true);
    // Emitted on every call, even when the banner is already visible and adviceChanged stays
    // silent, so a repeated request still reaches the window.
    emit adviceShown();
}

void SetupModel::setWebLink(const QString& link) {
    set(m_webLink, link, &SetupModel::webLinkChanged);
}

QString SetupModel::webLinkText() const {
    return m_webLink.isEmpty() ? QStringLiteral("Link to published tournament") : m_webLink;
}

// Builds the location line, not the window caption. Status 0 to 4 gives a text followed by the
// upload time, -1 gives "N/A" alone, and any other value leaves the line ending after "Last
// upload: ".
void SetupModel::SetCaption(const HallModel& hall, const TourRecord& tour) {
    QString status;
    switch (tour.WebStatus) {
    case -1: status = QStringLiteral("N/A"); break;
    case 0: status = QStringLiteral("New - "); break;
    case 1: status = QStringLiteral("# regist. - "); break;
    case 2: status = QStringLiteral("Cancelled - "); break;
    case 3: status = QStringLiteral("In progress - "); break;
    case 4: status = QStringLiteral("Completed - "); break;
    default: break; // no status part
    }
    // The upload time as stored: all 16 characters.
    if (tour.WebStatus >= 0 && tour.WebStatus <= 4) status += tour.UploadTime.raw();
    set(m_locationLine,
        hall.name() + QLatin1Char(' ') + tour.TourName.text() +
            QStringLiteral(" tournament / Last upload: ") + status,
        &SetupModel::locationChanged);
}

QString SetupModel::placeText(int row) const {
    static const char* const singleTexts[] = {"1st place", "2nd place", "3rd - 4th", "5 to 8th",
                                              "9 to 16th"};
    static const char* const doubleTexts[] = {"1st place", "2nd place", "3rd place", "4th place",
                                              "5th - 6th", "7th - 8th", "9 to 12th", "13 to 16th"};
    // The row is checked against 0..7 for both eliminations. Single has five texts, so its rows 5
    // to 7 come back empty, matching payoutRowShown. With no elimination selected (-1) the double
    // texts apply.
    if (row < 0 || row > 7) RunError::subscript(row);
    if (eliminationChoice().selected == 0)
        return row < 5 ? QString::fromLatin1(singleTexts[row]) : QString();
    return QString::fromLatin1(doubleTexts[row]);
}

bool SetupModel::payoutRowShown(int row) const {
    return eliminationChoice().selected == 0 ? row < 5 : true;
}

void SetupModel::drawSummary(const HallRecord& hall, const TourRecord& tour) {
    m_summaryPicture = summary::picture(tour.GameType, m_summaryPicture);
    m_summaryLines = summary::lines(hall, tour);
    // Emitted without a comparison, since the lines are rebuilt on each call.
    emit sectionsChanged();
}

void SetupModel::setWindowCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    emit captionChanged();
}

static size_t webOption(int option) {
    // Checked before the cast, because -1 turned into a size_t would become a huge index.
    if (option < 0 || option > 4)
        throw RunError(340, QStringLiteral("Control array element '%1' doesn't exist").arg(option));
    return size_t(option);
}

void SetupModel::setWebStatusEnabled(int option, bool enabled) {
    bool& now = m_wsEnabled[webOption(option)];
    if (now == enabled) return;
    now = enabled;
    emit webStatusChanged(option);
}

bool SetupModel::webStatusChecked(int option) const {
    return int(webOption(option)) == m_webStatus;
}

void SetupModel::setWebStatusChecked(int option, bool checked) {
    // Clearing an option that is not the checked one ends here, so it cannot disturb the current
    // choice.
    if (webStatusChecked(option) == checked) return;
    const int before = m_webStatus;
    m_webStatus = checked ? option : -1;
    emit webStatusChanged(option);
    // Checking 3 while 1 is checked announces 3 and then 1. Both signals come after m_webStatus is
    // 3, so listeners already read the final state.
    if (checked && before >= 0) emit webStatusChanged(before);
}

void SetupModel::setCalcuttaManagerVisible(bool visible) {
    if (visible == m_calcManVisible) return;
    m_calcManVisible = visible;
    emit calcuttaManagerChanged();
}

void SetupModel::setShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    emit shownChanged(shown);
}
