#pragma once

#include "platform/Clock.h"

// A clock for tests: it shows what the test sets and moves only when the test moves it.
class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(const QDateTime& start = QDateTime(QDate(2026, 3, 14), QTime(20, 0)))
        : m_now(start) {}

    QDateTime now() const override { return m_now; }

    void set(const QDateTime& t) { m_now = t; }
    void set(const QDate& d, const QTime& t) { m_now = QDateTime(d, t); }
    void advanceMs(qint64 ms) { m_now = m_now.addMSecs(ms); }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};
