#pragma once

#include "platform/RandomService.h"

#include <QtGlobal>
#include <random>

// Random numbers from a 64-bit Mersenne twister: the same seed gives the same numbers on
// every machine, since the numbers are made from the engine's bits alone.
class RandomNumbers : public RandomService {
public:
    explicit RandomNumbers(quint64 seed)
        : m_engine(seed) {}

    double next() override;

    // A seed from the clock, different at each start of the program.
    static quint64 clockSeed();

private:
    std::mt19937_64 m_engine;
};
