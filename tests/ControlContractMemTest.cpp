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

 private:
  TMemWidgetSet FWidgets;
};

std::unique_ptr<TContractDriver> NewMemDriver() {
  return std::make_unique<TMemDriver>();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(InMemory, ControlContract,
                         testing::Values(TContractSubject{"in memory", NewMemDriver}));
