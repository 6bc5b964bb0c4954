#pragma once

#include "platform/Arr.h"

#include <QGroupBox>

class NumberBox;
class QLabel;
class QPushButton;
class SetupModel;

// The "Payout table" section of the setup window: the fees, the prize percentage, the money
// added and the purse over the grid of the paid places, and the reload of the hall's table.
class PayoutPanel : public QGroupBox {
    Q_OBJECT
public:
    PayoutPanel(SetupModel& model, QWidget* parent);

    // Every control shown anew from the model.
    void showModel();

    NumberBox* txtPprize() const { return m_txtPprize; }
    NumberBox* txtAdded() const { return m_txtAdded; }
    QLabel* lblTtlReg() const { return m_lblTtlReg; }
    QLabel* txtPurse() const { return m_txtPurse; }
    QLabel* optDP(int i) const { return m_optDP(i); }
    QLabel* txtDcent(int i) const { return m_txtDcent(i); }
    QLabel* lblDCent(int i) const { return m_lblDCent(i); }
    QLabel* lblNoPrize() const { return m_lblNoPrize; }
    QPushButton* cmdUpdate() const { return m_cmdUpdate; }

signals:
    // Esc or Enter in the money added: the focus goes to the parking place, which commits.
    void parkFocus();

private:
    // The place texts, amounts and shares of the paid places.
    void showGrid();
    void showBoxes();
    void showPurse();

    SetupModel& m_model;
    QLabel* m_lblTtlReg = nullptr;
    NumberBox* m_txtPprize = nullptr;
    NumberBox* m_txtAdded = nullptr;
    QLabel* m_txtPurse = nullptr;
    Arr<QLabel*, 7> m_optDP{}, m_txtDcent{}, m_lblDCent{};
    QLabel* m_lblNoPrize = nullptr;
    QPushButton* m_cmdUpdate = nullptr;
    bool m_showingText = false; // a box shows the model's amount: it is not typed
};
