#pragma once

#include "platform/Arr.h"

#include <QWidget>

class PayoutTableGrid;
class QLabel;
class QLineEdit;

// What differs between the tables the editor shows; the defaults are the hall's.
struct PayoutGridLook {
    int resultCount = 7;         // result labels lblCP(0..resultCount-1) under columns 2..
    int checkLeft = 645;         // fraCheck's left, in twips from PicGrid's left
    int resultLeft = 0;          // lblCP(0)'s left inside fraCheck, in twips
    bool boundBackspace = false; // txtPlay takes Backspace
};

// The payout table's grid drawn cell by cell (PicGrid), its two in-place editors (txtPlay for
// the ranges' bounds, txtTop for the place percentages), the error marker over the top-left
// cell (Label6) and the column results under the grid (lblCP in fraCheck). It edits the table
// the grid model is shown over; the hall window and the Calcutta manager each give it theirs.
// The grid's texts and outline are drawn in PicGrid's button-text colour.
class PayoutGridEditor : public QWidget {
    Q_OBJECT
public:
    // At most this many result labels, under range columns 2..8.
    static constexpr int ResultCount = 7;

    explicit PayoutGridEditor(PayoutTableGrid& grid, QWidget* parent = nullptr,
                              const PayoutGridLook& look = PayoutGridLook());

    // LoadCommon and LoadTable: the grid at its size for the kind shown, drawn whole, and
    // every column evaluated.
    void redraw();
    // Commits and closes the open editor, if any.
    void commitEditor();
    // Clicks on the grid open editors (not while something else is drawn on it).
    void setClicksEnabled(bool enabled) { m_clicksEnabled = enabled; }

    // The kind shown carries the unbalanced mark: ranges out of order or a column unbalanced.
    bool unbalanced() const { return m_unbalanced; }

    QWidget* PicGrid() const { return m_picGrid; }
    QLineEdit* txtPlay() const { return m_txtPlay; }
    QLineEdit* txtTop() const { return m_txtTop; }
    QLabel* Label6() const { return m_label6; }
    // Null beyond the look's result count.
    QLabel* lblCP(int i) const { return m_lblCP(i); }
    // The frame under the grid that holds the result labels.
    QWidget* fraCheck() const { return m_fraCheck; }
    // The pixel rectangle of cell (row, col) inside PicGrid.
    QRect cellRect(int row, int col) const;

signals:
    // After each evaluation: the mark of the kind shown.
    void markChanged(bool unbalanced);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PicGrid_MouseDown(QPoint px);
    void open(QLineEdit* editor, int row, int col);
    void close(QLineEdit* editor);
    void PlayWrite();
    void CellWrite();
    bool CheckRange();
    void CheckPer(int col, bool oneColumn);
    void updateMark();
    bool keyDown(QLineEdit* editor, int key);
    bool keyPress(QLineEdit* editor, QChar c);

    PayoutTableGrid& m_grid;
    PayoutGridLook m_look;
    QWidget* m_picGrid = nullptr;
    QLineEdit* m_txtPlay = nullptr;
    QLineEdit* m_txtTop = nullptr;
    QLabel* m_label6 = nullptr;
    QWidget* m_fraCheck = nullptr;
    Arr<QLabel*, ResultCount - 1> m_lblCP{};
    int m_curRow = 0;
    int m_curCol = 0;
    bool m_clickPending = false;
    bool m_clicksEnabled = true;
    bool m_unbalanced = false;
    bool m_committing = false;
};
