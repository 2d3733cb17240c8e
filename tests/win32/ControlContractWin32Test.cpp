// The Win32 widget set held to the contract, on the real EDIT and COMBOBOX controls under
// the program's own message loop, typed into with the messages the keyboard brings.
//
// No row needed an answer of Win32's own: the controls compare before WM_SETTEXT (which
// raises EN_CHANGE for the same text too), keep the caret at the end after a write, and
// undo with EM_UNDO, whose one level is all that a row asks of it.

#include <memory>
#include <string>

#include "contract/ControlContract.h"
#include "platform/Cp1251.h"
#include "platform/win32/Win32Application.h"
#include "platform/win32/Win32Controls.h"
#include "win32/Win32Driver.h"

namespace {
// The UTF-8 of one code page 1251 character, as the driver types it.
std::string Utf8Of(char Key) {
  const unsigned Unit = Utf16FromCp1251(static_cast<unsigned char>(Key));
  std::string Utf8;
  if (Unit < 0x80) {
    Utf8 += static_cast<char>(Unit);
  } else if (Unit < 0x800) {
    Utf8 += static_cast<char>(0xC0 | (Unit >> 6));
    Utf8 += static_cast<char>(0x80 | (Unit & 0x3F));
  } else {
    Utf8 += static_cast<char>(0xE0 | (Unit >> 12));
    Utf8 += static_cast<char>(0x80 | ((Unit >> 6) & 0x3F));
    Utf8 += static_cast<char>(0x80 | (Unit & 0x3F));
  }
  return Utf8;
}

class TWin32ContractDriver final : public TContractDriver {
 public:
  explicit TWin32ContractDriver(TWidgetSet& Widgets) : FWidgets(Widgets) {}
  ~TWin32ContractDriver() override { ProcessMessages(); }
  TWidgetSet& Widgets() override { return FWidgets; }
  void Shown(TForm& /*Form*/) override { ProcessMessages(); }

  void Type(TCustomTextBox& Box, char Key) override {
    Focus(Box);
    constexpr char Backspace = 8;
    constexpr char CtrlZ = 26;
    if (Key == Backspace) {
      Press(TKey::Backspace);
    } else if (Key == CtrlZ) {
      Press(TKey::CtrlZ);
    } else {
      ::Type(Utf8Of(Key));
    }
  }

  void Step(TDropDownList& List, int Steps) override {
    Focus(List);
    for (int Step = 0; Step != Steps; Steps > 0 ? ++Step : --Step) {
      Press(Steps > 0 ? TKey::Down : TKey::Up);
    }
  }

 private:
  TWidgetSet& FWidgets;
};

std::unique_ptr<TWin32Application> Application;

std::unique_ptr<TContractDriver> NewWin32Driver() {
  return std::make_unique<TWin32ContractDriver>(Application->WidgetSet());
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Win32, ControlContract,
                         testing::Values(TContractSubject{"Win32", NewWin32Driver}));

int main(int argc, char** argv) {
  Application = std::make_unique<TWin32Application>();
  testing::InitGoogleTest(&argc, argv);
  const int Result = RUN_ALL_TESTS();
  Application.reset();
  return Result;
}
