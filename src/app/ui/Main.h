#pragma once

// Runs the program: start-up, the main window, the event loop. Returns the exit code.
int Main(int argc, char** argv);
