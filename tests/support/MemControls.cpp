#include "MemControls.h"

#include <algorithm>

template <class TBase>
void TMemTextBox<TBase>::SetText(const std::string& Value) {
  if (Value == FText) return;
  FText = Value;
  FSelStart = static_cast<int>(FText.size());
  FSelLength = 0;
  FUndo.clear();
  this->Change();
}

template <class TBase>
void TMemTextBox<TBase>::SetSelStart(int Value) {
  FSelStart = std::clamp(Value, 0, static_cast<int>(FText.size()));
  FSelLength = 0;
}

template <class TBase>
void TMemTextBox<TBase>::SetSelLength(int Value) {
  FSelLength = std::clamp(Value, 0, static_cast<int>(FText.size()) - FSelStart);
}

template <class TBase>
void TMemTextBox<TBase>::SelectAll() {
  FSelStart = 0;
  FSelLength = static_cast<int>(FText.size());
}

template <class TBase>
void TMemTextBox<TBase>::Select(int Start, int Length) {
  SetSelStart(Start);
  SetSelLength(Length);
}

template <class TBase>
void TMemTextBox<TBase>::ReplaceSelUndoable(const std::string& Value) {
  FUndo.push_back({FText, FSelStart, FSelLength});
  Replace(Value);
}

template <class TBase>
void TMemTextBox<TBase>::Replace(const std::string& Value) {
  const std::string Before = FText;
  FText.replace(FSelStart, FSelLength, Value);
  FSelStart += static_cast<int>(Value.size());
  FSelLength = 0;
  if (FText != Before) this->Change();
}

template <class TBase>
void TMemTextBox<TBase>::Assign(const TState& State) {
  const bool Changed = State.Text != FText;
  FText = State.Text;
  FSelStart = State.SelStart;
  FSelLength = State.SelLength;
  if (Changed) this->Change();
}

template <class TBase>
void TMemTextBox<TBase>::Type(char Key) {
  if (this->OnKeyPress) this->OnKeyPress(this, Key);
  constexpr char Backspace = 8;
  constexpr char CtrlZ = 26;
  if (Key == Backspace) {
    if (FSelLength == 0 && FSelStart > 0) Select(FSelStart - 1, 1);
    if (FSelLength > 0) ReplaceSelUndoable("");
  } else if (Key == CtrlZ) {
    Undo();
  } else if (static_cast<unsigned char>(Key) >= 32) {
    ReplaceSelUndoable(std::string(1, Key));
  }
}

template <class TBase>
void TMemTextBox<TBase>::TypeText(const std::string& Keys) {
  for (char Key : Keys) Type(Key);
}

template <class TBase>
void TMemTextBox<TBase>::Paste(const std::string& Value) {
  ReplaceSelUndoable(Value);
}

template <class TBase>
void TMemTextBox<TBase>::Undo() {
  if (FUndo.empty()) return;
  const TState State = FUndo.back();
  FUndo.pop_back();
  Assign(State);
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
