#pragma once

#include "platform/RandomNumbers.h"

#include <QQueue>

// Random numbers for tests: a generator seeded with a number, so a test repeats exactly, and
// draws that a test gives in advance, taken first.
class ScriptedRandom : public RandomNumbers {
public:
    static constexpr quint64 DefaultSeed = 1741;
    explicit ScriptedRandom(quint64 seed = DefaultSeed)
        : RandomNumbers(seed) {}

    // The next draws, each in [0, 1).
    void drawNext(std::initializer_list<double> draws) {
        for (double r : draws) m_next.enqueue(r);
    }
    double next() override {
        ++m_draws;
        return m_next.isEmpty() ? RandomNumbers::next() : m_next.dequeue();
    }
    int draws() const { return m_draws; }

private:
    QQueue<double> m_next;
    int m_draws = 0;
};
