#pragma once
// The system services the calculator takes from Windows, behind plain C++ names: this
// header stays free of <windows.h>, whose MessageBeep and WM_ENDSESSION are also the
// names of the calculator's own (platform/WinApi.h).

// Loads the common controls the widget set uses (tooltips, the version 6 look).
void LoadCommonControls();
// The system's default sound, as MessageBeep(0) plays it.
void SystemBeep();
// The user's decimal separator (GetLocaleInfoEx, LOCALE_SDECIMAL), read afresh at every
// call, as a code page 1251 byte; '.' when it is not one code unit with a byte in the
// code page, or cannot be read.
char UserDecSep();
