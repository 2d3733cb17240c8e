#pragma once
// The real window in the browser for tests: a fresh one for each test, made, started and
// shown as the program entry does, and the user's means of reaching its fields.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/Unit1.h"
#include "platform/web/WebControls.h"
#include "tests/support/TestHooks.h"
#include "web/WebDriver.h"

class TWebWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    Form = std::make_unique<TVexaForm>(Widgets);
    VexaForm = Form.get();
    Form->Start();
    Form->Show();
  }
  void TearDown() override {
    VexaForm = nullptr;
    Form.reset();
  }

  void TypeInto(TEdit* Edit, std::string_view Keys) {
    Focus(*Edit);
    TypeKeys(Keys);
  }
  // Puts Text (UTF-8) over the whole of Edit's text as the user does: pasted over all of it
  // selected, or deleted when empty.
  void Enter(TEdit* Edit, const std::string& Text) {
    Focus(*Edit);
    Press(TKey::CtrlA);
    if (Text.empty()) {
      Press(TKey::Delete);
    } else {
      SetClipboard(Text);
      Press(TKey::CtrlV);
    }
  }
  // The text Edit's element shows, in UTF-8.
  std::string Text(const TEdit* Edit) { return Utf8FromCp1251(ShownText(*Edit)); }
  bool Is(const std::string& Expression) { return Ask(Expression) == "true"; }

  TWebWidgetSet Widgets;
  std::unique_ptr<TVexaForm> Form;
};
