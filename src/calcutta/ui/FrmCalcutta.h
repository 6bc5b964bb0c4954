#pragma once

#include "calcutta/Auction.h"
#include "calcutta/ui/CalcuttaTableFrame.h"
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
    QLineEdit* txtWager(int i) const { return m_txtWager.at(size_t(i)); }
    OptionGroup* optPaid() const { return m_optPaid; }
    QPushButton* Command6() const { return m_command6; }
    QPushButton* Command8() const { return m_command8; }
    QPushButton* cmdCalcutta() const { return m_cmdCalcutta; }
    QLineEdit* txtStamp() const { return m_txtStamp; }
    QLineEdit* txtOrg() const { return m_txtOrg; }
    QLineEdit* txtRetain() const { return m_txtRetain; }
    QLineEdit* txtCharity(int i) const { return m_txtCharity.at(size_t(i)); }
    OptionGroup* OptRetain() const { return m_optRetain; }
    QLabel* lblStatus() const { return m_lblStatus; }
    QLabel* lblAlias() const { return m_lblAlias; }
    QLabel* lblWager(int i) const { return m_lblWager.at(size_t(i)); }
    QLabel* lblHist3() const { return m_lblHist3; }
    QLabel* lblCurCalc() const { return m_lblCurCalc; }
    QLabel* txtpurse() const { return m_txtpurse; }
    QLabel* txtDcent(int i) const { return m_txtDcent.at(size_t(i)); }
    QLabel* lblDcent(int i) const { return m_lblDcent.at(size_t(i)); }
    QLabel* lblNoPrize() const { return m_lblNoPrize; }
    QLabel* lblPer() const { return m_lblPer; }
    QLabel* ImaStart() const { return m_imaStart; }
    QLabel* Image2() const { return m_image2; }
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
    void buildSummary();
    void buildCard();
    void Form_Load();
    void refresh();
    void focusTarget(int target);
    void setLook(QLabel* picture, bool raised);
    int boxOf(QObject* watched) const;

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
    QGroupBox* m_frame2 = nullptr;
    QGroupBox* m_frame3 = nullptr;
    std::array<QToolButton*, 3> m_imaHelp{};
    // The summary frame.
    QLineEdit* m_txtStamp = nullptr;
    QLineEdit* m_txtOrg = nullptr;
    QLineEdit* m_txtRetain = nullptr;
    QLabel* m_lblPer = nullptr;
    OptionGroup* m_optRetain = nullptr;
    std::array<QLineEdit*, 3> m_txtCharity{};
    std::array<QLabel*, 3> m_charityCaption{};
    QLabel* m_lblCurCalc = nullptr;
    QLabel* m_txtpurse = nullptr;
    std::array<QLabel*, 8> m_txtDcent{};
    std::array<QLabel*, 8> m_lblDcent{};
    QLabel* m_lblNoPrize = nullptr;
    // The wager card.
    std::array<QLineEdit*, Auction::BoxCount> m_txtWager{};
    OptionGroup* m_optPaid = nullptr;
    std::array<QLabel*, 3> m_lblWager{};
    QLabel* m_image2 = nullptr;
    QLabel* m_lblAlias = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_command8 = nullptr;
};
