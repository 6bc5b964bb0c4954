#include "setup/SetupModel.h"

#include "platform/Format.h"
#include "platform/RunError.h"

#include "platform/Format.h"
#include "records/HallRecord.h"
#include "records/TourRecord.h"

#include <cmath>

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
    List2.clear();
    frmRegist.clear();
    chkSeedEnabled = Command1Enabled = cmdBank2Enabled = cmdUpdateEnabled = true;
    lblTC = lblBD = 0;
    lblTB = 0;
    emit valuesChanged();
}

void SetupModel::SetCaption(const HallRecord& hall, const TourRecord& tour) {
    QString status;
    switch (tour.WebStatus) {
    case 0: status = QStringLiteral("New - "); break;
    case 1: status = QStringLiteral("# regist. - "); break;
    case 2: status = QStringLiteral("Cancelled - "); break;
    case 3: status = QStringLiteral("In progress - "); break;
    case 4: status = QStringLiteral("Completed - "); break;
    }
    status = tour.WebStatus >= 0 && tour.WebStatus <= 4 ? status + tour.UploadTime.text()
                                                        : QStringLiteral("N/A");
    lblLocation = hall.Hall.text() + QLatin1Char(' ') + tour.TourName.text() +
                  QStringLiteral(" tournament / Last upload: ") + status;
}

void SetupModel::TourStat(const TourRecord& tour) {
    const int lines = int(List2.items.size());
    const double fee = std::isfinite(tour.EntryFee) ? tour.EntryFee : 0;
    const double pct = std::isfinite(tour.PrizePct) ? tour.PrizePct : 0;
    const double added = std::isfinite(tour.AddedMoney) ? tour.AddedMoney : 0;
    lblTtlReg = format::mask(lines * fee, u"####0.00");
    txtPprize = format::mask(pct, u"00.00");
    txtpurse = format::mask(format::truncate(lines * fee * pct / 100.0) + added, u"####0.00");
}

void SetupModel::DrawPicLock() {
    if (picLockVisible || chkLock) ++picLockDrawn;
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
    for (int k = 1; k <= List2.items.size() && k <= 64; ++k) {
        lblTC += tour.Wager(k);
        lblTB += tour.Tickets(k);
        if (tour.BalanceDue(k) > 0) lblBD += tour.BalanceDue(k);
    }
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
