#pragma once

#include "platform/Arr.h"

#include <QWidget>

class ListCombo;
class OptionGroup;
class QLabel;
class QLineEdit;
class QPushButton;

// The simulator panel PicSim: single or double, the number of simulated players, Assign and
// Reset, the minutes per game, the tables open, the run buttons and the clock, the races of the
// six round groups, Show races and Close. It floats over the chart, is shown only in simulation
// mode and can be moved with the mouse. It shows the simulator model and hands every action to
// the simulator's procedures.
class SimulatorPanel : public QWidget {
    Q_OBJECT
public:
    explicit SimulatorPanel(QWidget* parent = nullptr);

    OptionGroup* OptSim() const { return m_optSim; }
    ListCombo* cmbSim() const { return m_cmbSim; }
    ListCombo* cmbTimeB() const { return m_cmbTimeB; }
    ListCombo* cmbTable() const { return m_cmbTable; }
    QPushButton* cmdSimAssign() const { return m_cmdSimAssign; }
    QPushButton* Command3() const { return m_command3; }
    QPushButton* Command4() const { return m_command4; }
    QPushButton* cmdFake(int i) const { return m_cmdFake(i); }
    QPushButton* cmdSTP() const { return m_cmdSTP; }
    QPushButton* cmdDef() const { return m_cmdDef; }
    QLabel* Label2() const { return m_label2; }
    // The help icons imaHelp(2) (the minutes) and imaHelp(3) (the tables); 0 and 1 are not here.
    QLabel* imaHelp(int i) const { return m_imaHelp(i); }
    QLineEdit* txtOF(int i) const { return m_txtOF(i); }
    // The legend of the six round groups.
    QLabel* lblDef(int i) const { return m_lblDef(i); }

    // Fills the three lists, selects 16 players, 15 minutes and no table open, and disables
    // the run buttons.
    void fillLists();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void build();
    void showLists();   // the selections from the simulator model
    void showButtons(); // which controls are usable, and the options chosen
    void showClock();
    void showRace(int i, bool select);

    OptionGroup* m_optSim = nullptr;
    ListCombo* m_cmbSim = nullptr;
    ListCombo* m_cmbTimeB = nullptr;
    ListCombo* m_cmbTable = nullptr;
    QPushButton* m_cmdSimAssign = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_command4 = nullptr;
    Arr<QPushButton*, 2> m_cmdFake;
    QPushButton* m_cmdSTP = nullptr;
    QPushButton* m_cmdDef = nullptr;
    QLabel* m_label2 = nullptr;
    Arr<QLabel*, 3> m_imaHelp;
    Arr<QLineEdit*, 5> m_txtOF;
    Arr<QLabel*, 5> m_lblDef;
    bool m_showing = false; // the panel is showing the model: no handler runs
};
