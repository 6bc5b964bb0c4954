/*
 * Ends the process through std::_Exit with status 0, skipping normal cleanup.
 */
#include "platform/ExitAtOnce.h"

#include <cstdlib>

void ExitAtOnce::endNow() {
    std::_Exit(0);
}
