#pragma once

// The program's entry: creates the application, every window in its fixed
// order, and runs the message loop. Returns the process's exit code.
int RunWorkstation(int argc, char** argv);
