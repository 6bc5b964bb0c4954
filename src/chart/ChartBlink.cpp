/*
 * Blinks sets of chart labels by flipping their shown flag in the chart model at each timer tick,
 * then leaves them shown after a fixed number of ticks. A starter ends the running blink, stores
 * its positions and starts one timer, whose timeouts lead to tick. Positions are read afresh at
 * each tick and again when a blink is ended.
 */
#include "chart/ChartBlink.h"
#include "chart/ChartTables.h"

#include "chart/ChartModel.h"

ChartBlink::ChartBlink(ChartModel& chart)
    : m_chart(chart) {
    for (int s = Contender; s <= Advance; ++s) {
        QTimer& t = m_timer[size_t(s)];
        t.setObjectName(QStringLiteral("Timer%1").arg(s + 1));
        t.setInterval(IntervalMs);
        connect(&t, &QTimer::timeout, this, [this, s] { tick(Set(s)); });
    }
}

int ChartBlink::lastTick(Set s) {
    switch (s) {
    case Contender: return 10;
    case List: return 21;
    case Blocking: return 10;
    case Advance: return 20;
    }
    return 10;
}

int ChartBlink::*ChartBlink::counterOf(Set s) {
    switch (s) {
    case Contender: return &ChartBlink::ContenderTicks;
    case List: return &ChartBlink::ListTicks;
    case Blocking: return &ChartBlink::BlockTicks;
    case Advance: return &ChartBlink::AdvanceTicks;
    }
    return &ChartBlink::ContenderTicks;
}

QList<int> ChartBlink::positionsOf(Set s) const {
    QList<int> list;
    switch (s) {
    case Contender: list = {ContenderA, ContenderB}; break;
    case List: {
        // BlinkCount is a public field, so it is clamped before it indexes BlinkList.
        const int n = qBound(0, BlinkCount, ListMax);
        for (int i = 1; i <= n; ++i) list.append(BlinkList(i));
        break;
    }
    case Blocking: list = {BlockingPos}; break;
    case Advance: list = {AdvanceFrom, AdvanceTo}; break;
    }
    // 0 stands for "no position" (a hint that found no match): nothing to blink there.
    list.removeIf([](int p) { return p < 1 || p > chart::LastPos; });
    return list;
}

void ChartBlink::showAll(Set s) {
    for (int p : positionsOf(s)) m_chart.setShown(p, true);
}

void ChartBlink::stop(Set s) {
    m_running[size_t(s)] = false;
    m_timer[size_t(s)].stop();
}

void ChartBlink::start(Set s) {
    StopFlash();
    counter(s) = 0;
    m_running[size_t(s)] = true;
    m_timer[size_t(s)].start();
}

void ChartBlink::tick(Set s) {
    if (!running(s)) return;
    int& n = counter(s);
    ++n;
    const QList<int> positions = positionsOf(s);
    for (int p : positions) m_chart.setShown(p, !m_chart.isShown(p));
    // An odd count such as the list's 21 flips shown labels to hidden at the last tick, so the set
    // is shown outright before it stops.
    if (n >= lastTick(s)) {
        showAll(s);
        stop(s);
    }
}

void ChartBlink::StopFlash() {
    for (int s = Contender; s <= Advance; ++s) {
        if (!running(Set(s))) continue;
        showAll(Set(s));
        stop(Set(s));
        if (s == Contender) ContenderBlink = false;
    }
    ContenderTicks = ListTicks = BlockTicks = AdvanceTicks = 0;
}

// End a running list blink with StopFlash first: it shows the entries it still finds here, so one
// erased while hidden would stay hidden.
void ChartBlink::clearList() {
    BlinkList.fill(0);
    BlinkCount = 0;
}

bool ChartBlink::addToList(int position) {
    if (BlinkCount >= ListMax) return false;
    BlinkList(++BlinkCount) = position;
    return true;
}

void ChartBlink::startList() {
    start(List);
}

void ChartBlink::flashContender() {
    StopFlash();
    // StopFlash clears ContenderBlink if the contender match was blinking, so a click during the
    // blink ends it, while a click after it has run out starts it again.
    if (ContenderBlink) start(Contender);
}

void ChartBlink::startBlocking(int position) {
    // Must come before the new position is stored: showAll reads BlockingPos, and the old label
    // could otherwise be left hidden.
    StopFlash();
    BlockingPos = position;
    start(Blocking);
}

void ChartBlink::startAdvance(int from, int to) {
    StopFlash();
    AdvanceFrom = from;
    AdvanceTo = to;
    start(Advance);
}
