#pragma once

#include "app/FrameAnimations.h"
#include "app/FrameState.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QTimer>
#include <array>
#include <functional>

class Pool;
class QLabel;
class QWidget;

// The main window's aids: the busy 8-ball PicSprite (Timer10), the message line lblMessage
// (Timer6), the champion's panel PicWin with its turning trophy (Timer13), the hidden gesture's
// label Label6 and its time window (Timer11), and the information boxes of the chart's panels.
// A child of the window; the animations' steps are the state machines of anim.
class PoolAnimations : public QObject {
    Q_OBJECT
public:
    explicit PoolAnimations(Pool& pool);

    void beginBusy();
    void endBusy();
    void flashMessage(const QString& message);
    // The champion's panel shows and its cup turns; stopping sets the strip back to frame 1.
    void startTrophy();
    void stopTrophy();
    // The champion's panel where the frame puts it: tournament name, champion, Calcutta winner
    // line, and the trophy turning from its first frame.
    void showChampion(const FrameState::Champion& panel);
    void moveChampion(const FrameState::Champion& panel);
    void Label6_DblClick();

    QLabel* PicSprite() const { return m_picSprite; }
    QLabel* lblMessage() const { return m_lblMessage; }
    QWidget* PicWin() const { return m_picWin; }
    QLabel* PicTroph() const { return m_picTroph; }
    QLabel* Label6() const { return m_label6; }
    // The hidden diagnostic's ten spots, and the local test mode's label.
    QLabel* imaDebug(int i) const { return m_imaDebug.at(size_t(i)); }
    QLabel* lblLocal() const { return m_lblLocal; }
    QTimer* Timer10() { return &m_timer10; }
    QTimer* Timer6() { return &m_timer6; }
    QTimer* Timer13() { return &m_timer13; }
    QTimer* Timer11() { return &m_timer11; }
    const anim::BusySprite& sprite() const { return m_sprite; }
    const anim::MessageFlash& flash() const { return m_flash; }
    const anim::TrophySpin& trophy() const { return m_trophy; }
    // The left edge of the strip frame each picture shows now.
    int spriteShown() const { return m_spriteShown; }
    int trophyShown() const { return m_trophyShown; }

    // Connects the information boxes to the controls the window has now: the status texts and
    // boards, the tables' race and clock labels, the help icons, the 8-ball. Controls built
    // later are connected by calling it again.
    void wireInfoBoxes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer10_Timer();
    void Timer6_Timer();
    void Timer13_Timer();
    void Timer11_Timer();
    void showSprite(int x);
    void showTrophy(int x);
    void buildChampionLines();
    void addInfoBox(QWidget* control, std::function<QString()> text);

    Pool& m_pool;
    anim::BusySprite m_sprite;
    anim::MessageFlash m_flash;
    anim::TrophySpin m_trophy;
    anim::GestureWindow m_gesture;
    QPixmap m_picAnim; // the 8-ball strip
    QPixmap m_picAni;  // the trophy strip
    QLabel* m_picSprite = nullptr;
    QLabel* m_lblMessage = nullptr;
    QWidget* m_picWin = nullptr;
    QLabel* m_picTroph = nullptr;
    std::array<QLabel*, 3> m_lines{}; // lblWinTour, Label5, lblCalcWinner
    QLabel* m_label6 = nullptr;
    std::array<QLabel*, 10> m_imaDebug{};
    QLabel* m_lblLocal = nullptr;
    QTimer m_timer10;
    QTimer m_timer6;
    QTimer m_timer13;
    QTimer m_timer11;
    int m_spriteShown = anim::BusySprite::restX;
    int m_trophyShown = 1;
    // The controls that explain themselves on a click, each with its text.
    QHash<const QObject*, std::function<QString()>> m_infoBoxes;
};
