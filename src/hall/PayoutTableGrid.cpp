/*
 * Maps grid rows and columns onto either the hall's payout table or a Calcutta working table, and
 * reads, edits and checks that table in place. showHall or showCalcutta must come first: each sets
 * one table pointer, clears the other and fixes the dimensions the other methods rely on. Reads
 * and writes of numbers go through cell, which checks the position. Simulated amounts are a layer
 * over the place cells that cellText prefers; value, columnSum and balanced keep working on the
 * stored percentages.
 */
#include "hall/PayoutTableGrid.h"

#include "platform/Format.h"
#include "platform/RunError.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 8> doubleLabels{
    "1st", "2nd", "3rd", "4th", "5th & 6th", "7th & 8th", "9 to 12th", "13 to 16th"};
constexpr std::array<const char*, 5> singleLabels{"1st", "2nd", "3rd & 4th", "5 to 8th",
                                                  "9 to 16th"};

} // namespace

void PayoutTableGrid::showHall(PayoutTable& table, int elimOffset) {
    m_hall = &table;
    m_calcutta = nullptr;
    // Any offset other than SingleOffset is taken as the double-elimination half.
    m_elimOffset = elimOffset == payout::SingleOffset ? payout::SingleOffset : payout::DoubleOffset;
    m_cols = 8;
    m_rows = payout::placeCount(m_elimOffset) + 1;
    m_lastRange = payout::lastRange(m_elimOffset);
    // Amounts belong to the table they were computed from, so they go before viewers are told to
    // redraw.
    m_amounts.reset();
    emit tableChanged();
}

void PayoutTableGrid::showCalcutta(CalcuttaTable<10>& table, int elimination) {
    m_calcutta = &table;
    m_hall = nullptr;
    m_elimination = elimination;
    m_cols = calcutta::LastRange;
    m_rows = calcutta::placeCount(elimination != 1) + 1;
    m_lastRange = calcutta::LastRange;
    m_amounts.reset();
    emit tableChanged();
}

QString PayoutTableGrid::placeLabel(int row) const {
    checkInGrid(row, 1);
    if (row < 2) return {};
    const bool single = m_hall ? m_elimOffset == payout::SingleOffset : m_elimination == 1;
    // The double layout also serves unknown Calcutta kinds, but its labels would claim a kind that
    // was never chosen.
    if (!m_hall && !single && m_elimination != 2) return {}; // the kind is not set
    return QString::fromLatin1(single ? singleLabels[size_t(row - 2)]
                                      : doubleLabels[size_t(row - 2)]);
}

int PayoutTableGrid::placeShare(int row) const {
    checkInGrid(row, 1);
    if (m_hall) return payout::PlaceShare(m_elimOffset, row - 1);
    return calcutta::PlaceShare(m_elimination != 1, row - 1);
}

bool PayoutTableGrid::editable(int row, int col) const {
    // The strict comparison leaves out the last range's bound, while its percentages below remain
    // editable.
    if (row == 1) return col >= 2 && col < m_lastRange;
    return row >= 2 && row <= m_rows && col >= 2 && col <= m_lastRange;
}

void PayoutTableGrid::checkInGrid(int row, int col) const {
    if (row < 1 || row > m_rows) RunError::subscript(row);
    if (col < 1 || col > m_cols) RunError::subscript(col);
}

double& PayoutTableGrid::cell(int row, int col) const {
    checkInGrid(row, col);
    // The method is const because the grid's own state does not change, yet the reference it
    // returns lets commit write into the shown table.
    return m_hall ? (*m_hall)(row + m_elimOffset, col) : (*m_calcutta)(row, col);
}

double PayoutTableGrid::value(int row, int col) const {
    return cell(row, col);
}

QString PayoutTableGrid::cellText(int row, int col) const {
    if (col == 1) return placeLabel(row);
    if (m_amounts && row >= 2) {
        checkInGrid(row, col);
        return m_amounts->at(row, col);
    }
    const QString text = editText(row, col);
    if (text.isEmpty()) return text;
    return row == 1 ? u"<= "_qs + text : text + u'%';
}

void PayoutTableGrid::showAmounts(const payoutsim::Shown& shown) {
    QStringList before;
    // The old texts are collected first and compared in the same row and column order after the
    // switch, so the single index i matches them up. Signals go out only once m_amounts is set, so
    // a viewer that asks for cellText gets the new text.
    for (int row = 2; row <= m_rows; ++row)
        for (int col = 2; col <= m_cols; ++col) before.append(cellText(row, col));
    m_amounts = shown;
    qsizetype i = 0;
    for (int row = 2; row <= m_rows; ++row)
        for (int col = 2; col <= m_cols; ++col)
            if (cellText(row, col) != before.at(i++)) emit cellChanged(row, col);
}

void PayoutTableGrid::showPercentages() {
    if (!m_amounts) return;
    // A copy is needed because the reset destroys the amounts, which are then compared with the
    // percentage texts.
    const payoutsim::Shown shown = *m_amounts;
    m_amounts.reset();
    for (int row = 2; row <= m_rows; ++row)
        for (int col = 2; col <= m_cols; ++col)
            if (cellText(row, col) != shown.at(row, col)) emit cellChanged(row, col);
}

QString PayoutTableGrid::editText(int row, int col) const {
    const double v = value(row, col);
    // Written as a negation so that a value that is not a number also gives an empty text.
    if (!(v > 0)) return {};
    return format::mask(v, row == 1 ? u"#0" : u"#0.0");
}

double PayoutTableGrid::commit(int row, int col, const QString& typed) {
    if (!editable(row, col)) {
        checkInGrid(row, col);
        throw RunError(5, QStringLiteral("Invalid procedure call or argument"));
    }
    const double number = format::leadingNumber(typed);
    double& v = cell(row, col);
    // In the bound row 12.9 is stored as 12 and 70 as 64. In a place row 12.26 becomes 122.6
    // tenths, rounded to 123, and is stored as 12.3.
    v = row == 1 ? std::min(format::truncate(number), double(MaxBound))
                 : format::roundHalfEven(number * 10) / 10;
    emit cellChanged(row, col);
    return v;
}

QString PayoutTableGrid::ColumnSum::text() const {
    if (gap) return u"Space"_qs;
    if (tenths > 0) return format::mask(sum(), u"#0.0") + u'%';
    return u"N/A"_qs;
}

PayoutTableGrid::ColumnSum PayoutTableGrid::columnSum(int col) const {
    ColumnSum s;
    bool emptyAbove = false;
    for (int row = 2; row <= m_rows; ++row) {
        const double pct = value(row, col);
        // An empty place only matters once a filled one follows it, so empty places at the bottom
        // of a column make no gap.
        if (!(pct > 0)) {
            emptyAbove = true;
            continue;
        }
        if (emptyAbove) {
            s.gap = true;
            break;
        }
        // A cell from a file may hold more decimals or be huge: its tenths, kept in range.
        const double t = format::roundHalfEven(std::min(pct, 1e12) * 10);
        // Each finisher sharing the place is paid the percentage: 5.0 % for a place shared by two
        // adds 50 x 2 = 100 tenths. Whole tenths let balanced compare with 1000 exactly.
        s.tenths += qint64(t) * placeShare(row);
    }
    return s;
}

bool PayoutTableGrid::rangesInOrder() const {
    for (int col = 2; col < m_lastRange; ++col)
        if (value(1, col) > value(1, col + 1)) return false;
    return true;
}

bool PayoutTableGrid::balanced() const {
    if (!rangesInOrder()) return false;
    // This runs to m_cols, not m_lastRange, so a column beyond the last range must balance as
    // well.
    for (int col = 2; col <= m_cols; ++col)
        if (!columnSum(col).balanced()) return false;
    return true;
}

QSize PayoutTableGrid::size(int pixelTwips) const {
    // Each column brings one line and its inside, and a closing line is added: 8 columns with
    // 15-twip lines give (15 + 615) x 8 + 15 = 5055 wide.
    return {(pixelTwips + CellWidth) * m_cols + pixelTwips,
            (pixelTwips + CellHeight) * m_rows + pixelTwips};
}

QPoint PayoutTableGrid::cellOrigin(int row, int col, int pixelTwips) {
    return {(col - 1) * (CellWidth + pixelTwips) + pixelTwips,
            (row - 1) * (CellHeight + pixelTwips) + pixelTwips};
}

PayoutTableGrid::Cell PayoutTableGrid::cellAt(QPoint twips, int pixelTwips) {
    // The line before a cell counts as part of it. With 15-twip lines, x from 630 to 1259 is
    // column 2, though its inside starts at 645.
    return {twips.y() / (CellHeight + pixelTwips) + 1, twips.x() / (CellWidth + pixelTwips) + 1};
}
