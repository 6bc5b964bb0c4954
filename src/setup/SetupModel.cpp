#include "setup/SetupModel.h"

#include "hall/HallModel.h"
#include "platform/Format.h"
#include "platform/RunError.h"
#include "records/HallRecord.h"
#include "records/TourRecord.h"

namespace {

QString twoDigits(int n) {
    return format::mask(n, u"00");
}

} // namespace

bool OptionState::select(int i) {
    if (i < 0 || i >= count) return false;
    selected = i;
    return true;
}

SetupModel::SetupModel() {
    drawDay.items << QStringLiteral("xx");
    for (int d = 1; d <= 31; ++d) drawDay.items << twoDigits(d);
    drawMonth.items << QStringLiteral("xxxxxxxxx");
    for (int m = 1; m <= 12; ++m) drawMonth.items << format::monthName(m);
    drawYear.items << QStringLiteral("xxxx");
    for (int y = 3; y <= 50; ++y) drawYear.items << QStringLiteral("20") + twoDigits(y);
    drawTime.items << QStringLiteral("xx:xx xx");
    for (int half = 0; half < 2; ++half)
        for (int h = 0; h < 12; ++h)
            for (int m = 0; m < 60; m += 15) {
                const int shown = half == 1 && h == 0 ? 12 : h;
                drawTime.items << twoDigits(shown) + QLatin1Char(':') + twoDigits(m) +
                                      (half == 0 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
            }
    maxEntries.items << QStringLiteral("xx");
    for (int n = 2; n <= 64; ++n) {
        maxEntries.items << twoDigits(n);
        minEntries.items << twoDigits(n);
    }
    reset();
    // The first selections of the window's load; every tournament applied sets its own.
    maxEntries.index = 31; // 32 players
    minEntries.index = -1;
}

void SetupModel::reset() {
    drawDay.index = drawMonth.index = drawYear.index = drawTime.index = 0;
    gameChoice.selected = handicapChoice.selected = calcuttaChoice.selected =
        breakPoolChoice.selected = -1;
    eliminationChoice.selected = -1;
    eliminationChoice.enabled = true;
    otherGameText.clear();
    otherGameVisible = false;
    startingPotText.clear();
    ticketCostText.clear();
    entryFeeText.clear();
    maxEntries.index = 0;
    minEntries.index = 0;
    for (QString& s : raceTexts) s.clear();
    openTo.fill(false);
    locked = false;
    frameVisible.fill(true);
    summaryVisible = false;
    addedMoneyEnabled = prizePercentEnabled = true;
    addedMoneyText.clear();
    prizePercentText.clear();
    totalPrize.reset();
    feesTaken.reset();
    payoutGrid = {};
    payoutGrid.inUse.fill(true);
    summaryLines.clear();
    adviceVisible = false;
    reloadTableEnabled = true;
    emit valuesChanged();
}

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
    locationLine = hall.name() + QLatin1Char(' ') + tour.TourName.text() +
                   QStringLiteral(" tournament / Last upload: ") + status;
    changed();
}

QString SetupModel::placeText(int row) const {
    static const char* const singleTexts[] = {"1st place", "2nd place", "3rd - 4th", "5 to 8th",
                                              "9 to 16th"};
    static const char* const doubleTexts[] = {"1st place", "2nd place", "3rd place", "4th place",
                                              "5th - 6th", "7th - 8th", "9 to 12th", "13 to 16th"};
    if (row < 0 || row > 7) RunError::subscript(row);
    if (eliminationChoice.selected == 0)
        return row < 5 ? QString::fromLatin1(singleTexts[row]) : QString();
    return QString::fromLatin1(doubleTexts[row]);
}

bool SetupModel::payoutRowShown(int row) const {
    return eliminationChoice.selected == 0 ? row < 5 : true;
}

void SetupModel::drawSummary(const HallRecord& hall, const TourRecord& tour) {
    summaryPicture = summary::picture(tour.GameType, summaryPicture);
    summaryLines = summary::lines(hall, tour);
    changed();
}

void SetupModel::setEliminationEnabled(bool enabled) {
    if (eliminationChoice.enabled == enabled) return;
    eliminationChoice.enabled = enabled;
    changed();
}

void SetupModel::showAdvice() {
    adviceVisible = true;
    emit adviceShown();
    changed();
}

void SetupModel::setWindowCaption(const QString& caption) {
    if (caption == m_caption) return;
    m_caption = caption;
    emit captionChanged();
}

static size_t webOption(int option) {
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

void SetupModel::setWebStatusChecked(int option, bool checked) {
    const size_t o = webOption(option);
    if (m_wsChecked[o] == checked) return;
    m_wsChecked[o] = checked;
    emit webStatusChanged(option);
    if (!checked) return;
    for (size_t i = 0; i < m_wsChecked.size(); ++i) {
        if (i == o || !m_wsChecked[i]) continue;
        m_wsChecked[i] = false;
        emit webStatusChanged(int(i));
    }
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
