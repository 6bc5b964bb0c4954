#pragma once

#include "hall/PayoutSimulation.h"
#include "records/CalcuttaTable.h"
#include "records/PayoutTable.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

// The payout table as its grid editor lays it out, for the hall's payout table and for a
// Calcutta working table alike. Grid row 1 holds the ranges' bounds and rows 2.. the paid
// places; grid column 1 the place labels and columns 2.. the ranges. The grid reads and writes
// the table it is shown over, in place; it owns no copy.
class PayoutTableGrid : public QObject {
    Q_OBJECT
public:
    // A cell's inside, in twips; the lines between cells are one pixel wide.
    static constexpr int CellWidth = 615;
    static constexpr int CellHeight = 225;
    // The highest bound a range may have.
    static constexpr int MaxBound = 64;

    // The half of the hall's payout table at `elimOffset` (payout::DoubleOffset or
    // SingleOffset): cell (row, col) is element (row + elimOffset, col).
    void showHall(PayoutTable& table, int elimOffset);
    // A tournament's Calcutta working table (WorkTable): cell (row, col) is element (row, col).
    // `elimination` as the tournament record codes it: 1 single; any other value uses the
    // double-elimination layout, with place labels only for 2.
    void showCalcutta(CalcuttaTable<10>& table, int elimination);

    int rows() const { return m_rows; }           // GridRows: the bound row and the places
    int cols() const { return m_cols; }           // GridCols: the label column and the ranges
    int lastRange() const { return m_lastRange; } // L: the last range column

    // The label of place row `row` (2..rows()); empty for row 1 and where the kind has none.
    QString placeLabel(int row) const;
    // How many finishers share the place of row `row` (2..rows()).
    int placeShare(int row) const;

    // Bounds in columns 2..L-1 (the last range's bound stays as it is) and percentages in rows
    // 2..rows() of columns 2..L.
    bool editable(int row, int col) const;
    // The value of any cell of the grid; outside it a run-time error.
    double value(int row, int col) const;
    // A cell as the grid shows it: the place label in column 1, "<= " and the bound in row 1,
    // the percentage and "%" below; blank where the value is not above 0. While amounts are
    // shown, the place cells show those instead.
    QString cellText(int row, int col) const;
    // The payout simulation's amounts over the place cells; the bound row and the labels keep
    // theirs. Each cell whose text changes is signalled.
    void showAmounts(const payoutsim::Shown& shown);
    // The percentages again.
    void showPercentages();
    bool showsAmounts() const { return m_amounts.has_value(); }
    // The text an editor opens with on the cell: the bound or the percentage, empty at 0.
    QString editText(int row, int col) const;
    // What was typed into editable cell (row, col), stored: a bound is the whole part of the
    // number the text starts with, at most MaxBound; a percentage that number rounded to one
    // decimal (halves to even), with no upper limit. Returns the value stored. A cell that
    // cannot be edited is a run-time error.
    double commit(int row, int col, const QString& typed);

    // A range column's result: its percentages, each once per finisher sharing the place,
    // added in tenths of a percent (the cells hold one decimal), so 33.3 + 33.3 + 33.4 is
    // exactly the whole purse; `gap` when an empty place stands above a filled one.
    struct ColumnSum {
        qint64 tenths = 0;
        bool gap = false;
        double sum() const { return double(tenths) / 10; }
        // Pays out the whole purse, or nothing at all.
        bool balanced() const { return !gap && (tenths == 1000 || tenths == 0); }
        // "Space" for a gap, the sum with "%", or "N/A" when nothing is paid.
        QString text() const;
    };
    ColumnSum columnSum(int col) const;
    // No bound of columns 2..L-1 is above the next one's.
    bool rangesInOrder() const;
    // The ranges are in order and every column 2..cols() is balanced.
    bool balanced() const;

    // The grid's size and a cell's top left inside it, in twips, with lines of `pixelTwips`.
    QSize size(int pixelTwips) const;
    static QPoint cellOrigin(int row, int col, int pixelTwips);
    // The cell under `twips`, counted from 1; it may lie beyond the grid.
    struct Cell {
        int row = 0;
        int col = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    static Cell cellAt(QPoint twips, int pixelTwips);

signals:
    // The cell shows another text: a commit stored a value in it, or amounts came or went.
    void cellChanged(int row, int col);
    // Another table or half is shown.
    void tableChanged();

private:
    double& cell(int row, int col) const;
    void checkInGrid(int row, int col) const;

    PayoutTable* m_hall = nullptr;
    int m_elimOffset = 0;
    CalcuttaTable<10>* m_calcutta = nullptr;
    int m_elimination = 0;
    int m_rows = 0;
    int m_cols = 0;
    int m_lastRange = 0;
    std::optional<payoutsim::Shown> m_amounts;
};
