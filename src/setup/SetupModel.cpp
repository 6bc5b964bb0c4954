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

// A column of `width` characters; a longer text is shown whole.
QString right(const QString& s, int width) {
    return s.rightJustified(width, QLatin1Char(' '));
}
QString left(const QString& s, int width) {
    return s.leftJustified(width, QLatin1Char(' '));
}

} // namespace

bool ControlList::selectText(const QString& t) {
    const qsizetype i = items.indexOf(t);
    if (i < 0) return false;
    index = int(i);
    return true;
}

bool ControlList::select(int i) {
    if (i < 0 || i >= items.size()) return false;
    index = i;
    return true;
}

void ControlList::clear() {
    items.clear();
    itemData.clear();
    index = -1;
}

bool OptionState::select(int i) {
    if (i < 0 || i >= count) return false;
    selected = i;
    return true;
}

SetupModel::SetupModel() {
    cmbDay.items << QStringLiteral("xx");
    for (int d = 1; d <= 31; ++d) cmbDay.items << twoDigits(d);
    cmbMonth.items << QStringLiteral("xxxxxxxxx");
    for (int m = 1; m <= 12; ++m) cmbMonth.items << format::monthName(m);
    cmbYear.items << QStringLiteral("xxxx");
    for (int y = 3; y <= 50; ++y) cmbYear.items << QStringLiteral("20") + twoDigits(y);
    cmbTime.items << QStringLiteral("xx:xx xx");
    for (int half = 0; half < 2; ++half)
        for (int h = 0; h < 12; ++h)
            for (int m = 0; m < 60; m += 15) {
                const int shown = half == 1 && h == 0 ? 12 : h;
                cmbTime.items << twoDigits(shown) + QLatin1Char(':') + twoDigits(m) +
                                     (half == 0 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
            }
    cmbEntry.items << QStringLiteral("xx");
    for (int n = 2; n <= 64; ++n) {
        cmbEntry.items << twoDigits(n);
        cmbMin.items << twoDigits(n);
    }
    reset();
    // The first selections of the window's load; every tournament applied sets its own.
    cmbEntry.index = 31; // 32 players
    cmbMin.index = -1;
}

void SetupModel::reset() {
    cmbDay.index = cmbMonth.index = cmbYear.index = cmbTime.index = 0;
    optType.selected = OptHCP.selected = optCalc.selected = optBreak.selected = -1;
    optSD.selected = -1;
    optSD.enabled = true;
    txtOther.clear();
    txtOtherVisible = false;
    txtCurPot.clear();
    txtBreakCost.clear();
    txtFee.clear();
    cmbEntry.index = 0;
    cmbMin.index = 0;
    for (QString& s : txtOF) s.clear();
    chkWho.fill(false);
    chkLock = false;
    frameVisible.fill(true);
    picLockVisible = false;
    txtAddedEnabled = txtPprizeEnabled = true;
    txtAdded.clear();
    txtPprize.clear();
    txtpurse.clear();
    lblTtlReg.clear();
    txtDcent.fill(QString());
    lblDCent.fill(QString());
    payoutRowInUse.fill(true);
    lblNoPrize = false;
    picLockLines.clear();
    PicAdvise = false;
    List2.clear();
    frmRegist.clear();
    txtBPot.clear();
    lblCPot.clear();
    lblPfee.clear();
    lblTotalDue.clear();
    txtED.clear();
    chkSeedEnabled = Command1Enabled = cmdBank2Enabled = cmdUpdateEnabled = true;
    lblTC = lblBD = 0;
    lblTB = 0;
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
    lblLocation = hall.name() + QLatin1Char(' ') + tour.TourName.text() +
                  QStringLiteral(" tournament / Last upload: ") + status;
    changed();
}

QString SetupModel::optDP(int row) const {
    static const char* const singleTexts[] = {"1st place", "2nd place", "3rd - 4th", "5 to 8th",
                                              "9 to 16th"};
    static const char* const doubleTexts[] = {"1st place", "2nd place", "3rd place", "4th place",
                                              "5th - 6th", "7th - 8th", "9 to 12th", "13 to 16th"};
    if (row < 0 || row > 7) RunError::subscript(row);
    if (optSD.selected == 0) return row < 5 ? QString::fromLatin1(singleTexts[row]) : QString();
    return QString::fromLatin1(doubleTexts[row]);
}

bool SetupModel::payoutRowShown(int row) const {
    return optSD.selected == 0 ? row < 5 : true;
}

void SetupModel::drawSummary(const HallRecord& hall, const TourRecord& tour) {
    picLockPicture = summary::picture(tour.GameType, picLockPicture);
    picLockLines = summary::lines(hall, tour);
    changed();
}

void SetupModel::showAdvice() {
    PicAdvise = true;
    emit adviceShown();
    changed();
}

void SetupModel::UpList2(const TourRecord& tour, bool all) {
    if (all) {
        for (int i = 0; i < List2.items.size() && i < 64; ++i)
            List2.items[i] = registrationLine(tour, i + 1);
    } else if (List2.index >= 0 && List2.index < 64) {
        List2.items[List2.index] = registrationLine(tour, List2.index + 1);
    }
    lblTC = lblBD = 0;
    lblTB = 0;
    double ticketMoney = 0;
    for (int k = 1; k <= List2.items.size() && k <= 64; ++k) {
        lblTC += tour.Wager(k);
        lblTB += tour.Tickets(k);
        ticketMoney += tour.Tickets(k) * tour.TicketCost;
        if (tour.BalanceDue(k) > 0) lblBD += tour.BalanceDue(k);
    }
    lblCPot = format::mask(lblTC, u"####0.00");
    // Without a break pool the cumulative pot keeps what the option put there ("N/A").
    if (ticketMoney + tour.BreakPot == -1)
        txtBPot.clear();
    else if (tour.BreakOption != 2)
        txtBPot = format::mask(ticketMoney + tour.BreakPot, u"####0.00");
}

QString SetupModel::registrationLine(const TourRecord& tour, int k) {
    return twoDigits(k) + (tour.Seeded(k) == -1 ? QStringLiteral("=") : QStringLiteral(" ")) +
           left(tour.Alias(k).text(), 8) + right(format::mask(tour.Wager(k), u"###0.00"), 6) +
           QStringLiteral("   ") + right(twoDigits(tour.Tickets(k)), 2) + QStringLiteral("  ") +
           right(format::mask(tour.BalanceDue(k), u"###0.00"), 6) + QLatin1Char(' ') +
           (tour.Sex(k) == 1 ? QLatin1Char('M') : QLatin1Char('F'));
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
