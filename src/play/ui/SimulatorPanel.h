#pragma once

#include "platform/Arr.h"

#include <QWidget>

class ListCombo;
class QLabel;
class QPushButton;

// The simulator panel PicSim: the number of simulated players, the minutes per game, the tables
// open and the run buttons. It floats over the chart and is shown only in simulation mode.
class SimulatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit SimulatorPanel(QWidget* parent = nullptr);

    ListCombo* cmbSim() const { return m_cmbSim; }
    ListCombo* cmbTimeB() const { return m_cmbTimeB; }
    ListCombo* cmbTable() const { return m_cmbTable; }
    QPushButton* cmdFake(int i) const { return m_cmdFake(i); }
    QPushButton* cmdSTP() const { return m_cmdSTP; }
    QPushButton* cmdDef() const { return m_cmdDef; }
    // The legend of the six round groups.
    QLabel* lblDef(int i) const { return m_lblDef(i); }

    // Fills the three lists, selects 16 players, 15 minutes and no table open, and disables
    // the run buttons.
    void fillLists();

signals:
    // The minutes per game were taken from cmbTimeB; `index` is the entry chosen.
    void minutesChosen(int index);

private:
    void showLists();   // the selections from the simulator model
    void showButtons(); // the run buttons from the simulator model
    void cmbTimeB_Click();
    void cmbTable_Click();

    ListCombo* m_cmbSim = nullptr;
    ListCombo* m_cmbTimeB = nullptr;
    ListCombo* m_cmbTable = nullptr;
    Arr<QPushButton*, 2> m_cmdFake;
    QPushButton* m_cmdSTP = nullptr;
    QPushButton* m_cmdDef = nullptr;
    Arr<QLabel*, 5> m_lblDef;
};
