#pragma once

#include "platform/Arr.h"

#include <QFrame>
#include <functional>

class NumberBox;
class PayoutTableGrid;
class QLabel;
class QPushButton;
class QScrollBar;

// The payout simulation's fields, fraSim: the players scroll bar, the fee and added-money
// boxes, "All range" and the line saying what the grid shows. It shows the amounts on the hall
// table's grid; the table and the prize percentage are only read.
class PayoutSimPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 5040;
    static constexpr int HeightTwips = 585;

    // `elimOffset` gives the half of the table shown; `commitPending` moves the focus to the
    // window's guard before a button acts.
    PayoutSimPanel(PayoutTableGrid& grid, std::function<int()> elimOffset,
                   std::function<void()> commitPending, QWidget* parent = nullptr);

    // The amounts of the range that holds the players, on the grid; a message when none does.
    void SimPO();

    QScrollBar* HScroll1() const { return m_players; }
    NumberBox* txtSP() const { return m_fee; }
    NumberBox* txtAD() const { return m_added; }
    QPushButton* Command2() const { return m_allRange; }
    QLabel* lblEx() const { return m_lblEx; }
    QLabel* lblSPF(int i) const { return m_lblSPF(i); }

private:
    void Command2_Click();
    void boxDone(NumberBox* box);

    PayoutTableGrid& m_grid;
    std::function<int()> m_elimOffset;
    std::function<void()> m_commitPending;
    QScrollBar* m_players = nullptr;
    NumberBox* m_fee = nullptr;
    NumberBox* m_added = nullptr;
    QPushButton* m_allRange = nullptr;
    QLabel* m_lblEx = nullptr;
    Arr<QLabel*, 1> m_lblSPF{};
};
