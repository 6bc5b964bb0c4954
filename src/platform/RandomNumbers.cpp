/*
 * Draws doubles from the engine's 64-bit output and mixes two clocks into a seed for it.
 */
#include "platform/RandomNumbers.h"

#include <chrono>

double RandomNumbers::next() {
    // The top 53 bits make a double exactly: 0 up to 1 - 2^-53.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

quint64 RandomNumbers::clockSeed() {
    using namespace std::chrono;
    const auto wall = system_clock::now().time_since_epoch();
    const auto steady = steady_clock::now().time_since_epoch();
    // The shift keeps the clocks' fast-changing low bits from overlapping.
    return quint64(duration_cast<nanoseconds>(wall).count()) ^
           (quint64(duration_cast<nanoseconds>(steady).count()) << 21);
}
