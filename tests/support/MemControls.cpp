#include "MemControls.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/Border.h"
#include "platform/Cp1251.h"
#include "tests/support/FormRows.h"

void TMemLine::Select(int Anchor, int Caret) {
  FState.Anchor = Anchor;
  FState.Caret = Caret;
  if (Core) Core->SelectionMoved();
}

void TMemLine::Write(const std::u16string& Units) {
  const int End = static_cast<int>(Units.size());
  Changed({Units, End, End});
}

void TMemLine::ReplaceSelection(const std::u16string& Units) {
  const auto [Start, End] = std::minmax(FState.Anchor, FState.Caret);
  std::u16string Text = FState.Text;
  Text.replace(static_cast<std::size_t>(Start), static_cast<std::size_t>(End - Start), Units);
  const int Caret = Start + static_cast<int>(Units.size());
  Changed({std::move(Text), Caret, Caret});
}

// Signals only a text that differs, where Qt's and Win32's line edits signal a
// replacement by the same characters too: the keystroke filter's cases count the changes
// of the text.
void TMemLine::Changed(TTextState State) {
  const bool Differs = State.Text != FState.Text;
  FState = std::move(State);
  if (Core && Differs) Core->NativeChanged();
}

template <class TBase>
TMemTextBox<TBase>::TMemTextBox(const TControlTemplate& ATemplate)
    : Template(ATemplate), FCore(*this, FLine, TUndoKeeper::Core) {
  this->UseCore(FCore);
  FLine.Core = &FCore;
}

template <class TBase>
void TMemTextBox<TBase>::Select(int Start, int Length) {
  this->SetSelStart(Start);
  this->SetSelLength(Length);
}

template <class TBase>
std::string TMemTextBox<TBase>::ShownText() const {
  return Cp1251Text(FLine.Units());
}

template <class TBase>
void TMemTextBox<TBase>::Type(char Key) {
  AtBorder("a key press", [this, Key] { Typed(Key); });
}

template <class TBase>
void TMemTextBox<TBase>::Typed(char Key) {
  FCore.CommitPending();
  const std::optional<char16_t> Unit =
      FCore.KeyPressed(Utf16FromCp1251(static_cast<unsigned char>(Key)));
  if (!Unit) return;
  if (*Unit == KeyChar(TKey::Backspace)) {
    if (this->SelLength() == 0 && this->SelStart() > 0) Select(this->SelStart() - 1, 1);
    if (this->SelLength() > 0) FCore.UserEdit({}, false);
  } else if (*Unit == KeyChar(TKey::CtrlZ)) {
    FCore.Undo();
  } else if (*Unit == KeyChar(TKey::CtrlY)) {
    FCore.Redo();
  } else if (*Unit >= 32) {
    FCore.UserEdit(std::u16string(1, *Unit), true);
  }
}

template <class TBase>
void TMemTextBox<TBase>::Press(TKey Key) {
  if (Key == TKey::CtrlA) return this->SelectAll();
  if (!KeyChar(Key)) {
    throw std::invalid_argument("the in-memory set has no keyboard focus for this key");
  }
  Type(KeyChar(Key));
}

template <class TBase>
void TMemTextBox<TBase>::TypeText(const std::string& Keys) {
  for (char Key : Keys) Type(Key);
}

template <class TBase>
void TMemTextBox<TBase>::Paste(const std::string& Value) {
  PasteUnits(Utf16Text(Value));
}

template <class TBase>
void TMemTextBox<TBase>::PasteUnits(const std::u16string& Units) {
  AtBorder("a paste", [this, &Units] {
    FCore.CommitPending();
    FCore.Arrive(this->SelStart(), this->SelLength(), Units);
  });
}

template <class TBase>
void TMemTextBox<TBase>::Undo() {
  AtBorder("an undo", [this] { FCore.Undo(); });
}

template <class TBase>
void TMemTextBox<TBase>::Redo() {
  AtBorder("a redo", [this] { FCore.Redo(); });
}

template class TMemTextBox<TEdit>;
template class TMemTextBox<TComboBox>;

std::unique_ptr<TFormWindow> TMemWidgetSet::NewFormWindow(const TFormTemplate& Template) {
  return std::make_unique<TMemFormWindow>(Template);
}

namespace {
template <class T>
std::unique_ptr<T> Placed(std::unique_ptr<T> Control, const TWinControl& Parent,
                          TMemWidgetSet& Widgets) {
  Widgets.Placements.emplace_back(Control.get(), &Parent);
  return Control;
}
}  // namespace

std::unique_ptr<TGroupBox> TMemWidgetSet::NewGroupBox(TWinControl& Parent,
                                                      const TControlTemplate& Template) {
  return Placed<TGroupBox>(std::make_unique<TMemGroupBox>(Template), Parent, *this);
}

std::unique_ptr<TLabel> TMemWidgetSet::NewLabel(TWinControl& Parent,
                                                const TControlTemplate& Template) {
  return Placed<TLabel>(std::make_unique<TMemLabel>(Template), Parent, *this);
}

std::unique_ptr<TEdit> TMemWidgetSet::NewEdit(TWinControl& Parent,
                                              const TControlTemplate& Template) {
  return Placed<TEdit>(std::make_unique<TMemEdit>(Template), Parent, *this);
}

std::unique_ptr<TComboBox> TMemWidgetSet::NewComboBox(TWinControl& Parent,
                                                      const TControlTemplate& Template) {
  return Placed<TComboBox>(std::make_unique<TMemComboBox>(Template), Parent, *this);
}

std::unique_ptr<TButton> TMemWidgetSet::NewButton(TWinControl& Parent,
                                                  const TControlTemplate& Template) {
  return Placed<TButton>(std::make_unique<TMemButton>(Template), Parent, *this);
}

std::unique_ptr<TDropDownList> TMemWidgetSet::NewDropDownList(TWinControl& Parent,
                                                              const TControlTemplate& Template) {
  return Placed<TDropDownList>(std::make_unique<TMemDropDownList>(Template), Parent, *this);
}

void TMemDropDownList::SetItems(const std::vector<std::string>& Items) {
  FItems = Items;
  FItemIndex = -1;
}

void TMemDropDownList::SetItemIndex(int Value) {
  FItemIndex = Value >= 0 && Value < static_cast<int>(FItems.size()) ? Value : -1;
}

void TMemDropDownList::Choose(int Index) {
  if (Index < 0 || Index >= static_cast<int>(FItems.size()) || Index == FItemIndex) return;
  FItemIndex = Index;
  Change();
}

std::unique_ptr<TPageControl> TMemWidgetSet::NewPageControl(TWinControl& Parent,
                                                            const TControlTemplate& Template) {
  return Placed<TPageControl>(std::make_unique<TMemPageControl>(Template, *this), Parent, *this);
}

std::unique_ptr<TTabSheet> TMemWidgetSet::NewTabSheet(TPageControl& Parent,
                                                      const TControlTemplate& Template) {
  auto Sheet = std::make_unique<TMemTabSheet>(Template);
  auto& Pages = dynamic_cast<TMemPageControl&>(Parent);
  Pages.Sheets.push_back(Sheet.get());
  // The first page made is shown.
  if (Pages.ActivePageIndex() < 0) Pages.SetActivePageIndex(0);
  return Placed<TTabSheet>(std::move(Sheet), Parent, *this);
}

void TMemPageControl::SetActivePageIndex(int Value) {
  if (Value < 0 || Value >= PageCount()) return;
  const TMemTabSheet* Hidden = FActive >= 0 ? Sheets[static_cast<std::size_t>(FActive)] : nullptr;
  FActive = Value;
  if (Hidden && Hidden != Sheets[static_cast<std::size_t>(Value)] && FWidgets.Focused &&
      FWidgets.Within(*FWidgets.Focused, *Hidden)) {
    FWidgets.Focus(*this);
  }
}

void TMemPageControl::Choose(int Index) {
  if (Index < 0 || Index >= PageCount() || Index == FActive) return;
  SetActivePageIndex(Index);
  Change();
}

bool TMemPageControl::Shows(const TTabSheet& Sheet) const {
  return FActive >= 0 && Sheets[static_cast<std::size_t>(FActive)] == &Sheet;
}

const TWinControl* TMemWidgetSet::ParentOf(const TControl& Control) const {
  for (const auto& [Each, Parent] : Placements) {
    if (Each == &Control) return Parent;
  }
  return nullptr;
}

bool TMemWidgetSet::Within(const TControl& Control, const TWinControl& Container) const {
  for (const TWinControl* Parent = ParentOf(Control); Parent; Parent = ParentOf(*Parent)) {
    if (Parent == &Container) return true;
  }
  return false;
}

bool TMemWidgetSet::Showing(const TControl& Control) const {
  const TControl* Each = &Control;
  for (const TWinControl* Parent = ParentOf(Control); Parent; Parent = ParentOf(*Parent)) {
    const auto* Sheet = dynamic_cast<const TTabSheet*>(Each);
    if (Sheet && !dynamic_cast<const TMemPageControl&>(*Parent).Shows(*Sheet)) return false;
    Each = Parent;
  }
  const auto* Window = dynamic_cast<const TMemFormWindow*>(Each);
  return Window && Window->Visible;
}

namespace {
bool TakesFocus(const TControl& Control) {
  return dynamic_cast<const TCustomTextBox*>(&Control) || dynamic_cast<const TButton*>(&Control) ||
         dynamic_cast<const TDropDownList*>(&Control) ||
         dynamic_cast<const TPageControl*>(&Control);
}

// A page key and the way it goes: to the next page or to the one before.
struct TPageKey {
  TKey Key;
  int Step;
};
constexpr TPageKey PageKeys[] = {
    {TKey::CtrlTab, 1},
    {TKey::CtrlPageDown, 1},
    {TKey::CtrlShiftTab, -1},
    {TKey::CtrlPageUp, -1},
};
}  // namespace

void TMemWidgetSet::CollectTabChain(const TWinControl& Parent,
                                    std::vector<TControl*>& Chain) const {
  std::vector<TControl*> Controls;
  for (const auto& [Control, Placed] : Placements) {
    if (Placed == &Parent) Controls.push_back(Control);
  }
  std::stable_sort(Controls.begin(), Controls.end(), [](const TControl* A, const TControl* B) {
    return TemplateOf(A).TabOrder < TemplateOf(B).TabOrder;
  });
  for (TControl* Control : Controls) {
    if (!Control->Enabled()) continue;
    if (TakesFocus(*Control) && TemplateOf(Control).TabOrder >= 0) Chain.push_back(Control);
    const auto* Sheet = dynamic_cast<const TTabSheet*>(Control);
    if (Sheet && !dynamic_cast<const TMemPageControl&>(Parent).Shows(*Sheet)) continue;
    if (const auto* Container = dynamic_cast<const TWinControl*>(Control)) {
      CollectTabChain(*Container, Chain);
    }
  }
}

TMemPageControl* TMemWidgetSet::PagesOfFocus() const {
  const TWinControl* Window = nullptr;
  for (const TControl* Each = Focused; Each; Each = ParentOf(*Each)) {
    if (auto* Pages = dynamic_cast<TMemPageControl*>(const_cast<TControl*>(Each))) return Pages;
    Window = dynamic_cast<const TWinControl*>(Each);
  }
  for (const auto& [Control, Parent] : Placements) {
    auto* Pages = dynamic_cast<TMemPageControl*>(Control);
    if (Pages && Window && Within(*Pages, *Window)) return Pages;
  }
  return nullptr;
}

void TMemWidgetSet::MoveFocus(int Steps) {
  const TWinControl* Window = ParentOf(*Focused);
  while (Window && ParentOf(*Window)) Window = ParentOf(*Window);
  if (!Window) return;
  std::vector<TControl*> Chain;
  CollectTabChain(*Window, Chain);
  const auto At = std::find(Chain.begin(), Chain.end(), Focused);
  if (At == Chain.end()) return;
  const auto Count = static_cast<std::ptrdiff_t>(Chain.size());
  Focused = Chain[static_cast<std::size_t>(((At - Chain.begin()) + Steps + Count) % Count)];
}

void TMemWidgetSet::Press(TKey Key) {
  if (!Focused) throw std::invalid_argument("no control holds the focus");
  for (const TPageKey& Each : PageKeys) {
    if (Each.Key != Key) continue;
    TMemPageControl* Pages = PagesOfFocus();
    if (!Pages || Pages->PageCount() == 0) return;
    const int Count = Pages->PageCount();
    return Pages->Choose((Pages->ActivePageIndex() + Each.Step + Count) % Count);
  }
  if (Key == TKey::Tab || Key == TKey::ShiftTab) return MoveFocus(Key == TKey::Tab ? 1 : -1);
  if (auto* Pages = dynamic_cast<TMemPageControl*>(Focused)) {
    const int Active = Pages->ActivePageIndex();
    if (Key == TKey::Left) return Pages->Choose(Active - 1);
    if (Key == TKey::Right) return Pages->Choose(Active + 1);
    if (Key == TKey::Home) return Pages->Choose(0);
    if (Key == TKey::End) return Pages->Choose(Pages->PageCount() - 1);
  }
  if (dynamic_cast<TCustomTextBox*>(Focused)) {
    return OnMemBox(*Focused, [Key](auto& Mem) { Mem.Press(Key); });
  }
  throw std::invalid_argument("the focused control takes no such key");
}
