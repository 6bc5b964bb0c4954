#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include "platform/Arr.h"
#include <array>

class ChartModel;

// The four blink sets of the chart. Each hides and shows its positions' labels every 150 ms for
// a fixed number of ticks and leaves them shown at the end:
//   Timer1  the contender match (ContenderA, ContenderB), 10 ticks
//   Timer2  BlinkList(1..BlinkCount): search hits or a loser's path, 21 ticks
//   Timer3  the blocking position of a refused return, 10 ticks
//   Timer4  where a result moved the players (AdvanceFrom, AdvanceTo), 20 ticks
// Every starter ends the running blinks first, so at most one set blinks at a time. The state
// (running, ticks) is kept here; the timers only call the tick handlers.
class ChartBlink : public QObject {
    Q_OBJECT
public:
    enum Set { Contender = 0, List = 1, Blocking = 2, Advance = 3 };
    static constexpr int IntervalMs = 150;
    static constexpr int ListMax = 30; // room in BlinkList

    explicit ChartBlink(ChartModel& chart);

    // Ends every running blink with its positions shown; all four tick counters back to 0.
    // BlinkList keeps its entries.
    void StopFlash();

    void tickContender() { tick(Contender); }
    void tickList() { tick(List); }
    void tickBlocking() { tick(Blocking); }
    void tickAdvance() { tick(Advance); }
    void tick(Set s);

    // BlinkList: emptied, and added to up to its 30th entry (false once it is full).
    void clearList();
    bool addToList(int position);

    // Starters.
    void startList();      // blinks BlinkList(1..BlinkCount)
    void flashContender(); // a click on the pop-up's state line: only while ContenderBlink
    void startBlocking(int position);
    void startAdvance(int from, int to);

    bool running(Set s) const { return m_running[size_t(s)]; }
    int ticks(Set s) const { return this->*counterOf(s); }
    static int lastTick(Set s);
    const QTimer& timer(Set s) const { return m_timer[size_t(s)]; }

    // The positions Timer2 blinks (search hits, a loser's path; entries 1..BlinkCount), the
    // match Timer1 blinks (named by the last waiting hint, 0 = none) and the pop-up's offer of
    // that blink.
    Arr<int, 30> BlinkList;
    int BlinkCount = 0;
    int ContenderA = 0;
    int ContenderB = 0;
    bool ContenderBlink = false;

    int BlockingPos = 0;
    int AdvanceFrom = 0;
    int AdvanceTo = 0;

    // Ticks done by Timer1 to Timer4: left at the last tick when a blink ends, back to 0 at
    // every StopFlash.
    int ContenderTicks = 0;
    int ListTicks = 0;
    int BlockTicks = 0;
    int AdvanceTicks = 0;

private:
    static int ChartBlink::*counterOf(Set s);
    int& counter(Set s) { return this->*counterOf(s); }
    QList<int> positionsOf(Set s) const;
    void showAll(Set s);
    void start(Set s);
    void stop(Set s);

    ChartModel& m_chart;
    std::array<QTimer, 4> m_timer;
    std::array<bool, 4> m_running{};
};
