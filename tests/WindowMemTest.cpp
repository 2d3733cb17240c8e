// The in-memory widget set held to the window suites of the real ones, typed into through
// its key path (OnKeyPress first), pasted into as one undoable step, its lists chosen from
// as the user's choice raises them.

#include <memory>
#include <string>

#include "platform/Utf8.h"
#include "tests/support/FormRows.h"
#include "tests/support/MemControls.h"
#include "window/WindowSuites.h"

namespace {
class TMemWindowDriver final : public TWindowDriver {
 public:
  TWidgetSet& Widgets() override { return FWidgets; }

  void Type(TControl& Box, const std::string& Keys) override {
    OnMemBox(Box, [&Keys](auto& Mem) { Mem.TypeText(Cp1251FromUtf8(Keys)); });
  }
  void Press(TControl& Control, TKey Key) override {
    OnMemBox(Control, [Key](auto& Mem) { Mem.Press(Key); });
  }
  void Paste(TControl& Box, const std::string& Text) override {
    OnMemBox(Box, [&Text](auto& Mem) { Mem.Paste(Cp1251FromUtf8(Text)); });
  }
  void PasteUnits(TControl& Box, const std::u16string& Units) override {
    OnMemBox(Box, [&Units](auto& Mem) { Mem.PasteUnits(Units); });
  }
  void Choose(TControl& List, int Index) override {
    dynamic_cast<TMemDropDownList&>(List).Choose(Index);
  }
  void Click(TControl& Control) override { dynamic_cast<TButton&>(Control).Click(); }
  void ClickTab(TControl& Pages, int Index) override {
    FWidgets.Focus(Pages);
    dynamic_cast<TMemPageControl&>(Pages).Choose(Index);
  }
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
  // A control shows with its window, unless it is on a page that is hidden.
  bool Visible(const TControl& Control) override { return FWidgets.Showing(Control); }
  // A list takes no typing.
  bool ReadOnly(const TControl& Box) override {
    return dynamic_cast<const TDropDownList*>(&Box) || TemplateOf(&Box).ReadOnly;
  }
  int Chosen(const TControl& List) override {
    return dynamic_cast<const TDropDownList&>(List).ItemIndex();
  }
  int ShownPage(const TControl& Pages) override {
    return dynamic_cast<const TPageControl&>(Pages).ActivePageIndex();
  }
  std::string ClipboardText() override { return Utf8FromCp1251(FWidgets.Clipboard); }
  std::string ClipboardLineBreak() override { return "\n"; }
  std::pair<int, int> Selection(const TControl& Box) override {
    const auto& Held = dynamic_cast<const TCustomTextBox&>(Box);
    return {Held.SelStart(), Held.SelStart() + Held.SelLength()};
  }
  bool CanUndo(const TControl& Box) override {
    return OnMemBox(Box, [](const auto& Mem) { return Mem.CanUndo(); });
  }

 private:
  TMemWidgetSet FWidgets;
};

std::unique_ptr<TWindowDriver> NewMemDriver() {
  return std::make_unique<TMemWindowDriver>();
}
}  // namespace

INSTANTIATE_WINDOW_SUITES(InMemory, "in memory", NewMemDriver);
