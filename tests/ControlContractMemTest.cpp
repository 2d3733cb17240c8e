// The in-memory widget set held to the contract of the real ones.

#include "contract/ControlContract.h"
#include "tests/support/MemControls.h"

namespace {
class TMemDriver final : public TContractDriver {
 public:
  TWidgetSet& Widgets() override { return FWidgets; }
  void Type(TCustomTextBox& Box, char Key) override {
    OnMemBox(Box, [Key](auto& Mem) { Mem.Type(Key); });
  }
  void Press(TCustomTextBox& Box, TKey Key) override {
    OnMemBox(Box, [Key](auto& Mem) { Mem.Press(Key); });
  }
  void Paste(TCustomTextBox& Box, const std::string& Text) override {
    OnMemBox(Box, [&Text](auto& Mem) { Mem.Paste(Text); });
  }
  void Redo(TCustomTextBox& Box) override {
    OnMemBox(Box, [](auto& Mem) { Mem.Redo(); });
  }
  std::string Shown(const TCustomTextBox& Box) override {
    return OnMemBox(Box, [](const auto& Mem) { return Mem.ShownText(); });
  }
  void Step(TDropDownList& List, int Steps) override {
    auto& Mem = dynamic_cast<TMemDropDownList&>(List);
    for (int Step = 0; Step != Steps; Steps > 0 ? ++Step : --Step) {
      Mem.Choose(Mem.ItemIndex() + (Steps > 0 ? 1 : -1));
    }
  }
  void ClickTab(TPageControl& Pages, int Index) override {
    FWidgets.Focus(Pages);
    dynamic_cast<TMemPageControl&>(Pages).Choose(Index);
  }
  int ShownPage(const TPageControl& Pages) override { return Pages.ActivePageIndex(); }
  bool Visible(const TControl& Control) override { return FWidgets.Showing(Control); }
  void Focus(TControl& Control) override { FWidgets.Focus(Control); }
  bool HasFocus(const TControl& Control) override { return FWidgets.Focused == &Control; }
  void PressFocused(TKey Key) override { FWidgets.Press(Key); }

 private:
  TMemWidgetSet FWidgets;
};

std::unique_ptr<TContractDriver> NewMemDriver() {
  return std::make_unique<TMemDriver>();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(InMemory, ControlContract,
                         testing::Values(TContractSubject{"in memory", NewMemDriver}));
