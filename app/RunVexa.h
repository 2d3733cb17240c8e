#pragma once
// The program's steps on any application object: makes the one window, wires the end
// of the session to it, starts it and runs the message loop until it closes.

#include "platform/Application.h"

// Gives the message loop's exit code; VexaForm is set while the window exists and
// reset however the loop ends.
int RunVexa(TApplication& Application);
