// The in-memory widget set held to the window suites of the real ones, typed into through
// its key path (OnKeyPress first), pasted into as one undoable step, its lists chosen from
// as the user's choice raises them.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Utf8.h"
#include "tests/support/FormRows.h"
#include "tests/support/MemControls.h"
#include "window/FlightWindowSuite.h"
#include "window/MainWindowSuite.h"

namespace {
class TMemWindowDriver final : public TWindowDriver {
 public:
  TWidgetSet& Widgets() override { return FWidgets; }

  void Type(TControl& Box, const std::string& Keys) override {
    for (const char Key : Cp1251FromUtf8(Keys)) TypeKey(Box, Key);
  }
  void Press(TControl& Control, TKey Key) override {
    switch (Key) {
      case TKey::Backspace:
        return TypeKey(Control, 8);
      case TKey::Undo:
        return TypeKey(Control, 26);  // Ctrl+Z
      case TKey::Enter:
        return TypeKey(Control, 13);
      case TKey::SelectAll:
        return dynamic_cast<TCustomTextBox&>(Control).SelectAll();
      default:
        throw std::invalid_argument("the in-memory set has no keyboard focus for this key");
    }
  }
  void Paste(TControl& Box, const std::string& Text) override {
    if (auto* Edit = dynamic_cast<TMemEdit*>(&Box)) return Edit->Paste(Cp1251FromUtf8(Text));
    dynamic_cast<TMemComboBox&>(Box).Paste(Cp1251FromUtf8(Text));
  }
  void PasteUnits(TControl& Box, const std::u16string& Units) override {
    if (auto* Edit = dynamic_cast<TMemEdit*>(&Box)) return Edit->PasteUnits(Units);
    dynamic_cast<TMemComboBox&>(Box).PasteUnits(Units);
  }
  void Choose(TControl& List, int Index) override {
    dynamic_cast<TMemDropDownList&>(List).Choose(Index);
  }
  void Click(TControl& Control) override { dynamic_cast<TButton&>(Control).Click(); }
  TMessageSeen AnswerMessage(const std::function<void()>& Opening) override {
    const std::size_t Shown = FWidgets.Informations.size();
    Opening();
    if (FWidgets.Informations.size() == Shown) return {};
    TMessageSeen Seen;
    Seen.Text = Utf8FromCp1251(WithLfBreaks(FWidgets.Informations.back()));
    Seen.Information = true;  // the only kind the window shows
    return Seen;
  }

  std::string Text(const TControl& Control) override {
    if (const auto* Box = dynamic_cast<const TCustomTextBox*>(&Control)) {
      return Utf8FromCp1251(Box->Text());
    }
    if (const auto* Window = dynamic_cast<const TMemFormWindow*>(&Control)) {
      return Utf8FromCp1251(Window->Template.Caption);
    }
    if (const auto* List = dynamic_cast<const TDropDownList*>(&Control)) {
      return List->ItemIndex() < 0 ? "" : Utf8FromCp1251(List->Items().at(List->ItemIndex()));
    }
    return Utf8FromCp1251(TemplateOf(&Control).Caption);
  }
  std::string Hint(const TForm& /*Form*/, const TControl& Control) override {
    return Utf8FromCp1251(TemplateOf(&Control).Hint);
  }
  bool Enabled(const TControl& Control) override { return Control.Enabled(); }
  // In memory a window alone shows or hides; its controls go with it.
  bool Visible(const TControl& Control) override {
    return dynamic_cast<const TMemFormWindow&>(Control).Visible;
  }
  // A list takes no typing.
  bool ReadOnly(const TControl& Box) override {
    return dynamic_cast<const TDropDownList*>(&Box) || TemplateOf(&Box).ReadOnly;
  }
  int Chosen(const TControl& List) override {
    return dynamic_cast<const TDropDownList&>(List).ItemIndex();
  }
  std::string ClipboardText() override { return Utf8FromCp1251(FWidgets.Clipboard); }
  std::string ClipboardLineBreak() override { return "\n"; }
  std::pair<int, int> Selection(const TControl& Box) override {
    const auto& Held = dynamic_cast<const TCustomTextBox&>(Box);
    return {Held.SelStart(), Held.SelStart() + Held.SelLength()};
  }
  bool CanUndo(const TControl& Box) override {
    if (const auto* Edit = dynamic_cast<const TMemEdit*>(&Box)) return Edit->CanUndo();
    return dynamic_cast<const TMemComboBox&>(Box).CanUndo();
  }

 private:
  static void TypeKey(TControl& Box, char Key) {
    if (auto* Edit = dynamic_cast<TMemEdit*>(&Box)) return Edit->Type(Key);
    dynamic_cast<TMemComboBox&>(Box).Type(Key);
  }

  TMemWidgetSet FWidgets;
};

std::unique_ptr<TWindowDriver> NewMemDriver() {
  return std::make_unique<TMemWindowDriver>();
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(InMemory, MainWindow,
                         testing::Values(TWindowSubject{"in memory", NewMemDriver}));
INSTANTIATE_TEST_SUITE_P(InMemory, FlightWindow,
                         testing::Values(TWindowSubject{"in memory", NewMemDriver}));
