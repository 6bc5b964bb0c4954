#pragma once

#include "platform/Arr.h"

#include <QGroupBox>
#include <QTimer>
#include <optional>

class CheckBox;
class OptionGroup;
class PlayersModel;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QToolButton;

// The right column of the setup window: the player database list, its search and the player
// card. It shows the players' model and passes the user's clicks, keys and edits to the
// column's procedures.
class PlayerDatabasePanel : public QGroupBox {
    Q_OBJECT
public:
    PlayerDatabasePanel(PlayersModel& model, QWidget* parent);

    QListView* List1() const { return m_list1; }
    QListWidget* List3() const { return m_list3; }
    QLineEdit* txtBank(int box) const { return m_txtBank(box); }
    QLineEdit* txtSearchBank() const { return m_txtSearchBank; }
    QPushButton* cmdBank(int index) const;
    QPushButton* cmdSearchBank() const { return m_cmdSearchBank; }
    QPushButton* cmdNext() const { return m_cmdNext; }
    QPushButton* Command2() const { return m_command2; }
    OptionGroup* optSearchBank() const { return m_optSearchBank; }
    OptionGroup* optSex() const { return m_optSex; }
    CheckBox* chkEmail() const { return m_chkEmail; }
    QToolButton* Image2() const { return m_image2; }
    QToolButton* Image4() const { return m_image4; }
    const QTimer& Timer1() const { return m_timer1; }
    const QTimer& Timer2() const { return m_timer2; }

private:
    void buildList();
    void buildSearch();
    void buildCard();
    // The box being edited runs its leaving checks before a button acts.
    void commit();
    void showCard();
    void showCardValues();
    void showList1();
    void showList3();
    void showSearch();
    void focusBox(int box);

    PlayersModel& m_model;
    bool m_applying = false; // the panel itself is setting its controls from the model
    int m_shownHighlight = -1;
    std::optional<bool> m_shownEnabled; // the card's boxes as last enabled or disabled
    QWidget* m_guard = nullptr;
    QListView* m_list1 = nullptr;
    QListWidget* m_list3 = nullptr;
    QLineEdit* m_txtSearchBank = nullptr;
    QPushButton* m_cmdSearchBank = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_cmdBank0 = nullptr;
    QPushButton* m_cmdBank2 = nullptr;
    QPushButton* m_cmdBank4 = nullptr;
    OptionGroup* m_optSearchBank = nullptr;
    OptionGroup* m_optSex = nullptr;
    CheckBox* m_chkEmail = nullptr;
    QToolButton* m_image2 = nullptr;
    QToolButton* m_image4 = nullptr;
    Arr<QLineEdit*, 11> m_txtBank{};
    QTimer m_timer1, m_timer2;
};
