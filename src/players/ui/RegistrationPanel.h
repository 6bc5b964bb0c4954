#pragma once

#include "players/PlayersModel.h"

#include <QGroupBox>

class NumberBox;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QWidget;
class ClickLabel;
class TextBox;

// The middle column of the setup window, frmRegist: the registration list with its entry card
// and totals, "Remove player from tournament-->" and "Print Player list". Its caption counts
// the registrations.
class RegistrationPanel : public QGroupBox {
    Q_OBJECT
public:
    RegistrationPanel(PlayersModel& model, QWidget* parent);

    QPushButton* Command4() const { return m_command4; }
    NumberBox* Text1() const { return m_text1; }
    QPushButton* Command1() const { return m_command1; }
    QListWidget* List2() const { return m_list2; }
    QLabel* ImaMR() const;
    QLabel* Image3() const;

signals:
    // The remove button and the break-pool counter lblBC (with its picture Image3) pressed;
    // the window commits the box being edited, then acts.
    void removeClicked();
    void breakPoolClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLabels();
    void showList();
    void showLine(int index);
    void showTotals();
    void showCard();
    void showAnimation();
    void focusBox(PlayersModel::Box box);

    PlayersModel& m_model;
    QPushButton* m_command4 = nullptr;
    NumberBox* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
    QListWidget* m_list2 = nullptr;
    QLabel* m_label7 = nullptr;
    QLabel* m_lblRando = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_lblTC = nullptr;
    QLabel* m_lblTB = nullptr;
    QLabel* m_lblBD = nullptr;
    ClickLabel* m_lblBC = nullptr;
    ClickLabel* m_image3 = nullptr;
    QLabel* m_noRegistration = nullptr;
    QWidget* m_frame8 = nullptr;
    QLabel* m_lblED0 = nullptr;
    QLabel* m_lblED1 = nullptr;
    QLabel* m_lblED6 = nullptr;
    QCheckBox* m_chkSeed = nullptr;
    ClickLabel* m_imaMR = nullptr;
    bool m_imaMRUp = false;
    QLabel* m_lblPfee = nullptr;
    TextBox* m_txtED = nullptr;
    QLabel* m_lblTotalDue = nullptr;
    TextBox* m_txtPaid = nullptr;
    QLabel* m_lblOwner1 = nullptr;
    QLabel* m_lblOwner2 = nullptr;
    QTimer* m_timer5 = nullptr;
    int m_ranFor = -1; // the line whose selection ran the click rule during this press
};
