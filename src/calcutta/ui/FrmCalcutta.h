#pragma once

#include "calcutta/Auction.h"
#include "calcutta/ui/CalcuttaTableFrame.h"
#include "calcutta/ui/SummaryFrame.h"
#include "calcutta/ui/WagerCard.h"
#include "platform/ui/OptionGroup.h"
#include "platform/Arr.h"

#include <QDialog>
#include <array>

class OptionGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// The Calcutta manager: the competitors of the open tournament put up for auction one by one,
// each buyer's wager card, the payout table, the event settings and the prizes as they stand.
// Modal, made afresh at each opening and unloaded when it closes; its state and rules are the
// Auction's, which it shows.
class FrmCalcutta : public QDialog, private CalcuttaTableFrame::Host, private Auction::Table {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 11880;
    // The client area of the window 8475 twips high with its title and border.
    static constexpr int HeightTwips = 8055;

    explicit FrmCalcutta(QWidget* parent = nullptr);
    ~FrmCalcutta() override;

    // Shows the window modally until it closes.
    void Show();

    Auction& auction() { return m_auction; }
    CalcuttaTableFrame* Frame1() const { return m_frame1; }
    QListWidget* lstPLR() const { return m_lstPLR; }
    QListWidget* lstHist() const { return m_lstHist; }
    QLineEdit* txtWager(int i) const { return m_card->txtWager(i); }
    OptionGroup* optPaid() const { return m_card->optPaid(); }
    QPushButton* Command6() const { return m_card->Command6(); }
    QPushButton* Command8() const { return m_card->Command8(); }
    QPushButton* cmdCalcutta() const { return m_cmdCalcutta; }
    QLineEdit* txtStamp() const { return m_summary->txtStamp(); }
    QLineEdit* txtOrg() const { return m_summary->txtOrg(); }
    QLineEdit* txtRetain() const { return m_summary->txtRetain(); }
    QLineEdit* txtCharity(int i) const { return m_summary->txtCharity(i); }
    OptionGroup* OptRetain() const { return m_summary->OptRetain(); }
    QLabel* lblStatus() const { return m_lblStatus; }
    QLabel* lblAlias() const { return m_card->lblAlias(); }
    QLabel* lblWager(int i) const { return m_card->lblWager(i); }
    QLabel* lblHist3() const { return m_lblHist3; }
    QLabel* lblCurCalc() const { return m_summary->lblCurCalc(); }
    QLabel* txtpurse() const { return m_summary->txtpurse(); }
    QLabel* txtDcent(int i) const { return m_summary->txtDcent(i); }
    QLabel* lblDcent(int i) const { return m_summary->lblDcent(i); }
    QLabel* lblNoPrize() const { return m_summary->lblNoPrize(); }
    QLabel* lblPer() const { return m_summary->lblPer(); }
    QLabel* ImaStart() const { return m_imaStart; }
    QLabel* Image2() const { return m_card->Image2(); }
    QToolButton* imaHelp(int i) const;
    QWidget* PicGuard() const { return m_picGuard; }
    // The three header lines printed on the window.
    const std::array<QString, 3>& header() const { return m_auction.header; }

    void reject() override; // Escape closes through the closing rules

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // CalcuttaTableFrame::Host
    bool settlePendingWager() override;
    bool saveTable() override;
    void showPrize() override;
    void setCompetitorListEnabled(bool enabled) override;
    void guardFocus() override;
    // Auction::Table
    bool editing() const override;
    bool balanced() const override;
    void storeInto(TourRecord& tour) const override;
    void leaveEditMode() override;

    void build();
    void Form_Load();
    void refresh();
    void focusTarget(int target);
    void setStartLook(bool raised);

    Auction m_auction;
    bool m_refreshing = false;
    QWidget* m_picGuard = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_imaStart = nullptr;
    QLabel* m_lblBIG = nullptr;
    QLabel* m_lblHist3 = nullptr;
    QListWidget* m_lstPLR = nullptr;
    QListWidget* m_lstHist = nullptr;
    QLabel* m_lblStatus = nullptr;
    QPushButton* m_cmdCalcutta = nullptr;
    CalcuttaTableFrame* m_frame1 = nullptr;
    SummaryFrame* m_summary = nullptr;
    WagerCard* m_card = nullptr;
    std::array<QToolButton*, 3> m_imaHelp{};
};
