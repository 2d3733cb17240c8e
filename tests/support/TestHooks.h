#pragma once
// What tests see of the platform's beep and decimal separator, through the same seams the
// toolkit uses to install its own.

// How many system beeps have sounded since the first call. The first call puts a counter
// in front of whatever sound is installed, so a toolkit that installs its own sound must
// be set up before it.
long BeepCount();

// Makes DecSep answer Sep, whatever the locale says, until it is called with code 0,
// which gives the locale back.
void SetDecSepOverride(char Sep);
