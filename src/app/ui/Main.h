#pragma once

#include "app/ui/StartupSequence.h"

#include <functional>

// Runs the program: its services, start-up, the main window, the event loop. Returns the exit
// code.
int Main(int argc, char** argv);

// The same with start-up's options, and `afterStart` in place of the event loop (its result is
// the exit code): how the start-up benchmark runs the real program.
int Main(int argc, char** argv, StartupSequence::Options options,
         const std::function<int(StartupSequence&)>& afterStart,
         const QString& programFolder = {});
