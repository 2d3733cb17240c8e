#pragma once
// The real window on the Win32 controls for tests: a fresh one for each test, made, started
// and shown as the program entry does, and the user's means of reaching its fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/Unit1.h"
#include "platform/WinApi.h"
#include "platform/win32/Win32Application.h"
#include "tests/support/TestHooks.h"
#include "win32/Win32Driver.h"

class TWin32WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Application = std::make_unique<TWin32Application>();
    SetDecSepOverride(',');
  }
  static void TearDownTestSuite() {
    SetDecSepOverride(0);
    Application.reset();
  }

  void SetUp() override {
    Form = std::make_unique<TVexaForm>(Application->WidgetSet());
    VexaForm = Form.get();
    Application->OnEndSession([] {
      TMessage Message{WM_ENDSESSION, 1, 0, 0};
      VexaForm->WMEndSession(Message);
    });
    Form->Start();
    Form->Show();
    ProcessMessages();
  }
  void TearDown() override {
    Application->OnEndSession({});
    VexaForm = nullptr;
    Form.reset();
    ProcessMessages();
  }

  void TypeInto(TEdit* Edit, std::string_view Keys) {
    Focus(*Edit);
    Type(Keys);
  }
  std::string Text(const TEdit* Edit) { return WindowText(*Edit); }

  inline static std::unique_ptr<TWin32Application> Application;
  std::unique_ptr<TVexaForm> Form;
};
