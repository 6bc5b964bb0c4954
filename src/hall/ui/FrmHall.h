#pragma once

#include "platform/Arr.h"

#include <QDialog>

class FitLabel;
class HallDefaultsPanel;
class HallDetailsPanel;
class HallModel;
class HallPayoutPanel;
class HelpIcon;
class QPushButton;

// The hall setup window: the frame of its three panels (the hall's identity, country, web
// addresses and logo; the payout table with its balance marks, reset and simulation; the
// tournament defaults), the web link with the publishing of the hall, and the rules of
// opening, saving and closing. Modal, and made afresh at each opening; it cannot be closed
// while the identity is incomplete, the e-mail is malformed or a payout kind is unbalanced,
// except by ending the program.
class FrmHall : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 11850;
    static constexpr int HeightTwips = 7965;

    explicit FrmHall(HallModel& hall, QWidget* parent = nullptr);

    // Copies the controls into myhall, checks them, writes the hall file and shows the hall as
    // saved; false when a check refused. A file that could not be written has told the user,
    // and the hall goes on as saved for this run.
    bool HallSave();
    // The user chose to end the program from the exit question; the window has closed.
    bool exitRequested() const { return m_exitRequested; }

    HallDetailsPanel* details() const { return m_details; }
    HallPayoutPanel* payout() const { return m_payout; }
    HallDefaultsPanel* defaults() const { return m_defaults; }
    QPushButton* cmdUpHall() const { return m_cmdUpHall; }
    FitLabel* WebLink() const { return m_webLink; }
    QPushButton* cmdHallCancel() const { return m_cmdHallCancel; }
    HelpIcon* imaHelp(int i) const { return m_imaHelp(i); }

    void reject() override; // Escape closes through the same checks

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildHelp();
    void Form_Load();
    void Form_Activate();
    void cmdUpHall_Click();
    void WebLink_Click();
    void showWebLink();
    void commitPending();
    int msg(const QString& text, int style);

    HallModel& m_hall;
    QWidget* m_picGuard = nullptr;
    HallDetailsPanel* m_details = nullptr;
    HallPayoutPanel* m_payout = nullptr;
    HallDefaultsPanel* m_defaults = nullptr;
    QPushButton* m_cmdHallCancel = nullptr;
    QPushButton* m_cmdUpHall = nullptr;
    FitLabel* m_webLink = nullptr;
    Arr<HelpIcon*, 9> m_imaHelp{};
    bool m_exitRequested = false;
    int m_messageDepth = 0;
    bool m_leftForMessage = false;
    bool m_wasDeactivated = false;
};
