#pragma once

// Ends the program at once: no window is asked to close and nothing more is saved.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    // The real one does not return; a test's records the call and returns.
    virtual void endNow() = 0;
};
