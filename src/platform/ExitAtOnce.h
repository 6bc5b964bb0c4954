#pragma once

#include "platform/ProgramEnd.h"

// Leaves the process on the spot, without closing events, destructors or exit handlers: the
// user chose to end after an error, and the state that failed is not to be trusted.
class ExitAtOnce : public ProgramEnd {
public:
    [[noreturn]] void endNow() override;
};
