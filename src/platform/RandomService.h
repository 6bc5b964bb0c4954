#pragma once

// The one source of every random draw of the program. The program seeds it from the clock;
// tests and tools seed it with a number, so that a run repeats exactly.
class RandomService {
public:
    virtual ~RandomService() = default;

    // A number uniform in [0, 1).
    virtual double next() = 0;

    // A whole number uniform in low..high (low <= high): the whole part of next() spread over
    // the range.
    int between(int low, int high) {
        const double r = next();
        const int k = low + int(r * (double(high) - double(low) + 1.0));
        return k > high ? high : k;
    }
};
