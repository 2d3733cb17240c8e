#pragma once
// The program entry: initialises the application object, makes the one window, runs
// the message loop until the window closes. Gives the exit code: 0 when the window
// closed (by the user, or because the session or a signal ended it), 1 when there is
// no display it can open it on (said on standard error in one line).
int Vexa(const char* ProgramName);
