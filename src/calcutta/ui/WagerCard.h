#pragma once

#include "calcutta/Auction.h"

#include <QGroupBox>
#include <array>
#include <functional>

class OptionGroup;
class QLabel;
class QLineEdit;
class QPushButton;

// Frame3 of the Calcutta manager, "Wager information:": the wager card of the competitor on
// the block, its SOLD picture and its two buttons, shown from the auction and edited through it.
class WagerCard : public QGroupBox {
    Q_OBJECT
public:
    // `guardFocus` moves the focus to the window's PicGuard and lets pending events run.
    WagerCard(Auction& auction, std::function<void()> guardFocus, QWidget* parent);

    // Shows what the auction holds now.
    void refresh();
    // Box `box`, its text selected.
    void focusBox(int box);
    // While the window goes: nothing the controls report is the user's.
    void quieten();

    QLineEdit* txtWager(int i) const { return m_txtWager.at(size_t(i)); }
    OptionGroup* optPaid() const { return m_optPaid; }
    QPushButton* Command6() const { return m_command6; }
    QPushButton* Command8() const { return m_command8; }
    QLabel* lblAlias() const { return m_lblAlias; }
    QLabel* lblWager(int i) const { return m_lblWager.at(size_t(i)); }
    QLabel* Image2() const { return m_image2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int boxOf(QObject* watched) const;
    void setLook(bool raised);

    Auction& m_auction;
    std::function<void()> m_guardFocus;
    bool m_refreshing = false;
    bool m_quiet = false; // the window is closing: the boxes run nothing
    std::array<QLineEdit*, Auction::BoxCount> m_txtWager{};
    OptionGroup* m_optPaid = nullptr;
    std::array<QLabel*, 3> m_lblWager{};
    QLabel* m_image2 = nullptr;
    QLabel* m_lblAlias = nullptr;
    QPushButton* m_command6 = nullptr;
    QPushButton* m_command8 = nullptr;
};
