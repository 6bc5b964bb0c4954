#pragma once

#include "platform/ProgramEnd.h"

// The end of the program for tests: counts the calls and lets the caller go on.
class ScriptedProgramEnd : public ProgramEnd {
public:
    void endNow() override { ++calls; }
    int calls = 0;
};
