/*
 * Holds the process's one SystemClock, built on the first call and shared by its callers.
 */
#include "platform/Clock.h"

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}
