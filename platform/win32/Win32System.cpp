#include "Win32System.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <string_view>

#include "platform/Cp1251.h"

void LoadCommonControls() {
  INITCOMMONCONTROLSEX Classes = {};
  Classes.dwSize = sizeof Classes;
  Classes.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&Classes);
}

void SystemBeep() {
  MessageBeep(0);
}

char UserDecSep() {
  wchar_t Point[LOCALE_NAME_MAX_LENGTH] = {};
  // The count includes the terminating NUL; 0 means the locale could not be read.
  const int Count =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, Point, LOCALE_NAME_MAX_LENGTH);
  if (Count <= 1) return '.';
  return Cp1251Separator(std::u16string_view(reinterpret_cast<const char16_t*>(Point),
                                             static_cast<std::size_t>(Count - 1)));
}
