#pragma once

#include "platform/ui/TextBox.h"

#include <QGroupBox>
#include <array>
#include <functional>

class Auction;
class OptionGroup;
class QLabel;
class QLineEdit;


// Frame2 of the Calcutta manager, "Calcutta summary and details": the event settings and the
// prizes as they stand, shown from the auction and edited through it.
class SummaryFrame : public QGroupBox {
    Q_OBJECT
public:
    // `guardFocus` moves the focus to the window's PicGuard.
    SummaryFrame(Auction& auction, std::function<void()> guardFocus, QWidget* parent);

    // Shows what the auction holds now.
    void refresh();
    // The allotment box (true) or the beneficiary's name, its text selected.
    void focusBox(bool retain);

    QLineEdit* txtStamp() const { return m_txtStamp; }
    QLineEdit* txtOrg() const { return m_txtOrg; }
    QLineEdit* txtRetain() const { return m_txtRetain; }
    QLineEdit* txtCharity(int i) const { return m_txtCharity.at(size_t(i)); }
    OptionGroup* OptRetain() const { return m_optRetain; }
    QLabel* lblCurCalc() const { return m_lblCurCalc; }
    QLabel* txtpurse() const { return m_txtpurse; }
    QLabel* txtDcent(int i) const { return m_txtDcent.at(size_t(i)); }
    QLabel* lblDcent(int i) const { return m_lblDcent.at(size_t(i)); }
    QLabel* lblNoPrize() const { return m_lblNoPrize; }
    QLabel* lblPer() const { return m_lblPer; }

    // While the window goes: nothing the controls report is the user's.
    void quieten();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Auction& m_auction;
    std::function<void()> m_guardFocus;
    bool m_refreshing = false;
    bool m_quiet = false; // the window is closing: the boxes run nothing
    TextBox* m_txtStamp = nullptr;
    TextBox* m_txtOrg = nullptr;
    TextBox* m_txtRetain = nullptr;
    QLabel* m_lblPer = nullptr;
    OptionGroup* m_optRetain = nullptr;
    std::array<TextBox*, 3> m_txtCharity{};
    std::array<QLabel*, 3> m_charityCaption{};
    QLabel* m_lblCurCalc = nullptr;
    QLabel* m_txtpurse = nullptr;
    std::array<QLabel*, 8> m_txtDcent{};
    std::array<QLabel*, 8> m_lblDcent{};
    QLabel* m_lblNoPrize = nullptr;
};
